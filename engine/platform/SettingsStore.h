#pragma once

#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: integers and strings under text keys, one SQLite file.
// Every write is its own committed transaction before it returns.
//
// A key holds one value of one kind. Writing a key replaces whatever it held, of either kind;
// reading it as the other kind gives the caller's default, as a key that was never written does.
class SettingsStore {
public:
    static SettingsStore& shared();

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // Opens (or creates) the store at path, making its folder. A file that is not a readable
    // store is moved aside with its journals, exactly as found, and a fresh one started; a folder
    // or other non-file at path is left alone. False only when no store could be opened.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    // Writes are already durable when they return; kept for callers that ask for it.
    void flush();

    // Every key with its value as the driver prints it: 7 or "text".
    std::vector<std::pair<std::string, std::string>> dump() const;

    // Where the store of the named application lives when no --save is given.
    static std::string defaultPath(const std::string& appName);

private:
    enum class OpenResult { Ready, Unreadable, Failed };
    OpenResult openAt(const std::string& path);
    int prepareStore();
    int createSchema();
    int prepareStatements();
    static bool moveAside(const std::string& path);
    void write(const std::string& key, int kind, const std::string& text, int number);
    void logReadFailure(const std::string& key) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* readInt_ = nullptr;
    sqlite3_stmt* readText_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* listAll_ = nullptr;
    std::string path_;
};

}  // namespace engine
