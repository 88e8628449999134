#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: integers and strings under text keys, one SQLite file.
// Every write is its own committed transaction before it returns, unless a Batch is open: then
// the batch's writes are committed together when it ends.
//
// A key holds one value of one kind. Writing a key replaces whatever it held, of either kind;
// reading it as the other kind gives the caller's default, as a key that was never written does.
//
// Reads come from memory: what the file holds is read once when the store opens and every write
// goes through here, so the two stay alike (a save has one writer: the process holding its lock).
class SettingsStore {
public:
    static SettingsStore& shared();

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // Opens (or creates) the store at path, making its folder. A file that is not a store (not
    // a database, a damaged one, another program's) is moved aside with its journals, exactly
    // as found, and a fresh one started. Anything else is left alone: a folder or other
    // non-file at path, a store we may read but not write (or not read at all), and a store the
    // machine cannot open now (no space, no file handles, an I/O error, another writer busy):
    // that is the player's game, not damage. False when no store could be opened; the log's
    // last line then says what is wrong with which file, and why.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // A stored number outside the 32-bit range (written by another program) reads as the
    // fallback, with one log line naming the key, rather than as some other number.
    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    // True when the value reached the file; a failed write (disk full, I/O error, file-size
    // limit) logs one line and returns false.
    bool setInt(const std::string& key, int value);
    bool setString(const std::string& key, const std::string& value);
    // Writes are already durable when they return; kept for callers that ask for it.
    void flush();

    // The writes of one player action, landing whole or not at all. While a batch lives every
    // write goes into one transaction, committed when the batch ends; a batch made inside
    // another joins it and the outermost end commits. Reads see the batch's writes at once.
    // A write that fails inside a batch is reported as any failed write, and the batch is given
    // up with it: its earlier writes are undone and its later ones refused, so the file never
    // holds half of it. Closing the store inside a batch gives it up too.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch before it goes out of scope; later calls do nothing and give false.
        // True when its writes reached the file, or, inside another batch, when none of them
        // has failed so far.
        bool end();

    private:
        SettingsStore* store_;
    };

    // How many commits reached the file since the store was made: one for each write outside a
    // batch, one for each outermost batch.
    int commitCount() const { return commits_; }

    // What one key holds, of either kind: the number as stored (even one outside 32 bits) or
    // the text.
    struct Entry {
        std::string key;
        bool isInt = false;
        long long number = 0;
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    // The one key, read by itself; nothing when it was never written.
    std::optional<Entry> entry(const std::string& key) const;
    // Every key, in key order.
    std::vector<Entry> dump() const;

    // Where the store of the named application lives when no --save is given.
    static std::string defaultPath(const std::string& appName);

private:
    enum class OpenResult { Ready, Unreadable, Refused };
    OpenResult openAt(const std::string& path);
    int prepareStore();
    int createSchema();
    int prepareStatements();
    static bool mayReadAndWrite(const std::string& path);
    static bool moveAside(const std::string& path);
    bool write(const std::string& key, int kind, const std::string& text, int number);
    void beginBatch();
    bool endBatch();
    void giveUpBatch();
    void rollBack();
    int readAll();
    void remember(const std::string& key);
    void putBack();

    // One key as the file holds it; kind 0 is a number, 1 a text (any other kind reads as
    // neither, as it does from the file).
    struct Row {
        int kind = 0;
        long long number = 0;
        std::string text;
    };
    static Entry entryOf(const std::string& key, const Row& row);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* listAll_ = nullptr;
    std::string path_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    int commits_ = 0;
    std::map<std::string, Row> rows_;
    // Inside a batch: what each key it wrote held before (nothing: absent), put back if the
    // batch is given up.
    std::map<std::string, std::optional<Row>> before_;
};

}  // namespace engine
