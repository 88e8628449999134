#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <pwd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Marks a file as ours: a database without it that already holds tables belongs to someone else.
constexpr int kApplicationId = 0x544b524f;
constexpr int kKindInt = 0;
constexpr int kKindText = 1;
// The files SQLite keeps beside a store: they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

const char* const kSchema =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "number INTEGER NOT NULL DEFAULT 0, text TEXT NOT NULL DEFAULT '') WITHOUT ROWID";

// Reads the first column of the first row of a statement with no parameters.
bool queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    bool ok = sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return ok;
}

// The checks every store must pass before it is used: intact, and ours or still empty.
int checkContents(sqlite3* db, bool& ours) {
    std::string check, id, tables;
    if (!queryText(db, "PRAGMA quick_check", check) ||
        !queryText(db, "PRAGMA application_id", id) ||
        !queryText(db, "SELECT count(*) FROM sqlite_master", tables))
        return sqlite3_extended_errcode(db);
    if (check != "ok")
        return SQLITE_CORRUPT;
    ours = std::atoi(id.c_str()) == kApplicationId;
    return !ours && tables != "0" ? SQLITE_NOTADB : SQLITE_OK;
}

// Only these say that a file is no store of ours: not a database, a damaged one, or one with a
// journal to roll back (a store of ours keeps a log, never such a journal). Any other failure
// (no space, no file handles, no permission, an I/O error) is about the machine, and the file
// is still the player's game.
bool isNotAStore(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || rc == SQLITE_READONLY_ROLLBACK;
}

// Why a connection failed, in the words of the system where it has them ("No space left on
// device", "Too many open files").
std::string reasonOf(sqlite3* db, int rc) {
    int system = db ? sqlite3_system_errno(db) : 0;
    return system != 0 ? std::strerror(system) : sqlite3_errstr(rc);
}

// A first look at a file that is already there, through a read-only connection: a writable one
// may roll a journal back into the file, fold its log into it or delete either on its own, and a
// file that turns out unreadable must go aside exactly as it was found, its journals with it.
int lookReadOnly(const std::string& path, std::string& why) {
    // Reading a log-mode file makes its side files when they are missing; those are the look's
    // own and do not go aside with a file that fails it.
    std::vector<std::string> made;
    for (const char* suffix : kSideFiles) {
        if (std::error_code ignored; !std::filesystem::exists(path + suffix, ignored))
            made.push_back(path + suffix);
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool ours = false;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        rc = checkContents(db, ours);
    }
    why = reasonOf(db, rc);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        for (const std::string& file : made) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }
    return rc;
}

std::string timestamp() {
    std::tm local = Clock::localDate();
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A free name beside the file for keeping an unreadable store.
std::string asideName(const std::string& path) {
    std::string base = path + ".unreadable-" + timestamp();
    std::string name = base;
    for (int n = 2; std::filesystem::exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return ".";
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() {
    close();
}

std::string SettingsStore::defaultPath(const std::string& appName) {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = (xdg && xdg[0] == '/')
                                     ? std::filesystem::path(xdg)
                                     : std::filesystem::path(homeFolder()) / ".local" / "share";
    return (base / appName / "settings.sqlite").string();
}

bool SettingsStore::open(const std::string& path) {
    close();
    // SQLite would take an empty name as a scratch file that vanishes on close.
    if (path.empty()) {
        Log::write("settings: no store path given");
        return false;
    }
    // Only a file is ever moved aside: a folder (or a device) named as the store stays as it is.
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        Log::write("settings: " + path + " is not a file; no store opened");
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);

    OpenResult result = openAt(path);
    if (result == OpenResult::Unreadable) {
        if (!moveAside(path))
            return false;
        result = openAt(path);
    }
    if (result != OpenResult::Ready)
        return false;
    path_ = path;
    return true;
}

SettingsStore::OpenResult SettingsStore::openAt(const std::string& path) {
    bool existed = std::filesystem::exists(path);
    if (existed && !mayReadAndWrite(path))
        return OpenResult::Refused;
    std::string why;
    int rc = existed ? lookReadOnly(path, why) : SQLITE_OK;
    if (rc == SQLITE_OK) {
        rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    }
    // SQLite falls back to reading a file it may not write; that is no store to play on.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
        close();
        Log::write("settings: " + path + " can be read but not written; fix its permissions " +
                   "(nothing was changed)");
        return OpenResult::Refused;
    }
    if (rc == SQLITE_OK)
        rc = prepareStore();
    if (rc == SQLITE_OK)
        return OpenResult::Ready;
    if (db_)
        why = reasonOf(db_, rc);
    close();
    if (existed && isNotAStore(rc))
        return OpenResult::Unreadable;
    // A busy store belongs to a live writer, and one the machine cannot open now is no damaged
    // one: neither is moved aside.
    Log::write("settings: " + path + " cannot be opened (" + why + "); nothing was changed");
    return OpenResult::Refused;
}

// A file we may not open for reading and writing is someone's game with the wrong permissions
// or owner, not a damaged one: say so and leave it as it is.
bool SettingsStore::mayReadAndWrite(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string file = path + suffix;
        if (suffix[0] && !std::filesystem::exists(file))
            continue;
        if (access(file.c_str(), R_OK | W_OK) != 0) {
            Log::write("settings: " + file + " cannot be opened for writing (" +
                       std::strerror(errno) + "); fix its permissions (nothing was changed)");
            return false;
        }
    }
    return true;
}

// Nothing is written to the file until it is known to be ours or empty, so a file that is moved
// aside keeps its bytes as they were.
int SettingsStore::prepareStore() {
    sqlite3_busy_timeout(db_, 2000);
    bool ours = false;
    if (int rc = checkContents(db_, ours); rc != SQLITE_OK)
        return rc;

    std::string mode;
    if (!queryText(db_, "PRAGMA journal_mode=WAL", mode))
        return sqlite3_errcode(db_);
    if (mode != "wal")
        return SQLITE_CANTOPEN;
    int rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !ours)
        rc = createSchema();
    return rc == SQLITE_OK ? prepareStatements() : rc;
}

int SettingsStore::createSchema() {
    std::string create = std::string("BEGIN; ") + kSchema +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) + "; COMMIT";
    return sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
}

int SettingsStore::prepareStatements() {
    const char* sql[] = {
        "INSERT INTO entries(key, kind, number, text) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, number = excluded.number, "
        "text = excluded.text",
        "SELECT key, kind, number, text FROM entries",
    };
    sqlite3_stmt** slots[] = {&upsert_, &listAll_};
    for (int i = 0; i < 2; ++i) {
        int rc = sqlite3_prepare_v3(db_, sql[i], -1, SQLITE_PREPARE_PERSISTENT, slots[i], nullptr);
        if (rc != SQLITE_OK)
            return rc == SQLITE_ERROR ? SQLITE_NOTADB : rc;
    }
    return readAll();
}

// Every key the file holds, into memory, as the columns read them.
int SettingsStore::readAll() {
    auto column = [&](int i) {
        const char* text = static_cast<const char*>(sqlite3_column_blob(listAll_, i));
        return std::string(text ? text : "", sqlite3_column_bytes(listAll_, i));
    };
    rows_.clear();
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(listAll_)) == SQLITE_ROW) {
        Row row{sqlite3_column_int(listAll_, 1), sqlite3_column_int64(listAll_, 2), column(3)};
        rows_[column(0)] = std::move(row);
    }
    sqlite3_reset(listAll_);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SettingsStore::moveAside(const std::string& path) {
    std::string aside = asideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::write("settings: " + path + " is not a readable store and cannot be moved aside (" +
                   error.message() + ")");
        return false;
    }
    // Its journal files belong to the old file and must not be replayed into the new one.
    for (const char* suffix : kSideFiles) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored))
            std::filesystem::rename(path + suffix, aside + suffix, ignored);
    }
    Log::write("settings: " + path + " was not a readable store; moved to " + aside +
               ", starting a fresh one");
    return true;
}

void SettingsStore::close() {
    // Closing rolls an open transaction back: the batch around it is lost.
    if (batchDepth_ > 0 && !batchFailed_) {
        batchFailed_ = true;
        if (db_)
            Log::write("settings: the store closed inside a batch; its writes are undone");
    }
    for (sqlite3_stmt** stmt : {&upsert_, &listAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
    path_.clear();
    rows_.clear();
    before_.clear();
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    auto found = rows_.find(key);
    if (found == rows_.end() || found->second.kind != kKindInt)
        return fallback;
    long long stored = found->second.number;
    if (stored >= INT32_MIN && stored <= INT32_MAX)
        return static_cast<int>(stored);
    Log::once("settings-range:" + key + "=" + std::to_string(stored),
              "settings: " + key + " holds " + std::to_string(stored) +
                  ", outside the 32-bit range; read as absent");
    return fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    auto found = rows_.find(key);
    if (found == rows_.end() || found->second.kind != kKindText)
        return fallback;
    return found->second.text;
}

bool SettingsStore::setInt(const std::string& key, int value) {
    return write(key, kKindInt, "", value);
}

bool SettingsStore::setString(const std::string& key, const std::string& value) {
    return write(key, kKindText, value, 0);
}

// Outside a transaction every statement commits on its own, so the write is in the log when
// this returns and survives the process being killed. Inside a batch it waits for the batch.
bool SettingsStore::write(const std::string& key, int kind, const std::string& text, int number) {
    if (!db_) {
        Log::once("settings-closed", "settings: write of " + key + " with no store open");
        return false;
    }
    if (batchDepth_ > 0 && batchFailed_) {
        Log::write("settings: write of " + key + " refused: its batch was given up");
        return false;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, kind);
    sqlite3_bind_int(upsert_, 3, number);
    sqlite3_bind_text(upsert_, 4, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    bool written = sqlite3_step(upsert_) == SQLITE_DONE;
    if (!written)
        Log::write("settings: write of " + key + " failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
    if (written) {
        remember(key);
        rows_[key] = Row{kind, number, text};
    }
    sqlite3_clear_bindings(upsert_);
    if (batchDepth_ == 0)
        commits_ += written ? 1 : 0;
    else if (!written)
        giveUpBatch();
    return written;
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(&store) {
    store.beginBatch();
}

SettingsStore::Batch::~Batch() {
    end();
}

bool SettingsStore::Batch::end() {
    SettingsStore* store = std::exchange(store_, nullptr);
    return store && store->endBatch();
}

// A batch that cannot begin is given up from the start: its writes are refused rather than
// committed one by one.
void SettingsStore::beginBatch() {
    if (batchDepth_++ > 0)
        return;
    batchFailed_ = !db_;
    if (db_ && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::write(std::string("settings: a batch could not begin: ") + sqlite3_errmsg(db_));
        batchFailed_ = true;
    }
}

// Inside a batch, the first write of a key keeps what it held before.
void SettingsStore::remember(const std::string& key) {
    if (batchDepth_ == 0 || before_.count(key))
        return;
    auto found = rows_.find(key);
    before_[key] = found == rows_.end() ? std::nullopt : std::optional<Row>(found->second);
}

// The batch did not land: every key it wrote reads again as before it.
void SettingsStore::putBack() {
    for (auto& [key, row] : before_) {
        if (row)
            rows_[key] = std::move(*row);
        else
            rows_.erase(key);
    }
    before_.clear();
}

bool SettingsStore::endBatch() {
    if (--batchDepth_ > 0)
        return !batchFailed_;
    if (std::exchange(batchFailed_, false))
        return false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        ++commits_;
        before_.clear();
        return true;
    }
    Log::write(std::string("settings: a batch could not be committed: ") + sqlite3_errmsg(db_));
    rollBack();
    return false;
}

void SettingsStore::giveUpBatch() {
    batchFailed_ = true;
    rollBack();
}

// SQLite may already have rolled the transaction back on its own after some failures.
void SettingsStore::rollBack() {
    if (db_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    putBack();
}

// Nothing is held back: each write above is already committed.
void SettingsStore::flush() {}

SettingsStore::Entry SettingsStore::entryOf(const std::string& key, const Row& row) {
    Entry entry;
    entry.key = key;
    entry.isInt = row.kind == kKindInt;
    if (entry.isInt)
        entry.number = row.number;
    else
        entry.text = row.text;
    return entry;
}

std::optional<SettingsStore::Entry> SettingsStore::entry(const std::string& key) const {
    auto found = rows_.find(key);
    if (found == rows_.end())
        return std::nullopt;
    return entryOf(key, found->second);
}

std::vector<SettingsStore::Entry> SettingsStore::dump() const {
    std::vector<Entry> entries;
    entries.reserve(rows_.size());
    for (const auto& [key, row] : rows_)
        entries.push_back(entryOf(key, row));
    return entries;
}

}  // namespace engine
