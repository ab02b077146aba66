/*
 * Wraps SQLite's C calls so that failures come back as Result values and handles close themselves.
 * Open has to succeed before Execute or Prepare can use the connection. A prepared Statement is
 * then driven through a Use: Bind fills the parameters, Step runs it, and the Column calls read
 * the current row.
 */
#include "platform/prefs/sqlite.h"

namespace engine::sqlite {

Result Database::Open(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    handle_.reset(raw);  // owned even on failure: SQLite hands back a handle that must be closed
    if (code != SQLITE_OK) {
        // The message is copied into the Result before the handle closes, because sqlite3_errmsg
        // returns memory that belongs to the connection.
        Result failure = raw != nullptr ? Error(code) : Result{code, sqlite3_errstr(code)};
        handle_.reset();
        return failure;
    }
    // Later codes carry detail above the low byte, which Result::Primary masks off: 2067 & 0xff is
    // 19, SQLITE_CONSTRAINT.
    sqlite3_extended_result_codes(raw, 1);
    return {};
}

Result Database::Execute(const char* sql) {
    const int code = sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Result{} : Error(code);
}

Result Database::Error(int code) const {
    const char* message = handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(code);
    return {code, message};
}

Result Statement::Prepare(const Database& db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db.Handle(), sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    handle_.reset(raw);
    return code == SQLITE_OK ? Result{} : db.Error(code);
}

Statement::Use::~Use() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Statement::Use& Statement::Use::Bind(int index, std::string_view text) {
    const int code =
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    // The first failure wins, so a later bind that succeeds cannot hide it from Step.
    if (bindError_ == SQLITE_OK) bindError_ = code;
    return *this;
}

Statement::Use& Statement::Use::Bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, index, value);
    if (bindError_ == SQLITE_OK) bindError_ = code;
    return *this;
}

Statement::Use& Statement::Use::Bind(int index, double value) {
    const int code = sqlite3_bind_double(statement_, index, value);
    if (bindError_ == SQLITE_OK) bindError_ = code;
    return *this;
}

int Statement::Use::Step() {
    return bindError_ != SQLITE_OK ? bindError_ : sqlite3_step(statement_);
}

std::string_view Statement::Use::ColumnText(int column) const {
    // Text is fetched before its size, since the fetch may convert the value and change its byte
    // count. The view points into SQLite's memory and ends with the next Step or the end of the
    // Use.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return text != nullptr ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view{};
}

}  // namespace engine::sqlite
