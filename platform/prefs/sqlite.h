#pragma once
// Owning wrappers for a SQLite connection and its prepared statements. A statement is used through
// a `Statement::Use`, which resets it and clears its bindings when the use ends, so a kept statement
// never holds a read lock or a pointer into a caller's buffer between uses. Text is bound without a
// copy and must outlive the use. Neither class is thread-safe; the owner serialises access.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

// A SQLite result code with SQLite's message for it.
struct Result {
    int code = SQLITE_OK;
    std::string message;

    bool Ok() const { return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE; }
    int Primary() const { return code & 0xff; }
};

class Database {
  public:
    Result Open(const std::string& path, int flags);
    // Runs fixed SQL that takes no values (pragmas, schema).
    Result Execute(const char* sql);
    Result Error(int code) const;
    sqlite3* Handle() const { return handle_.get(); }

  private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> handle_;
};

class Statement {
  public:
    Result Prepare(const Database& db, std::string_view sql);

    class Use {
      public:
        explicit Use(Statement& statement) : statement_(statement.handle_.get()) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        // Parameters count from 1. A failed bind is kept and returned by Step instead of running.
        Use& Bind(int index, std::string_view text);
        Use& Bind(int index, std::int64_t value);
        Use& Bind(int index, double value);
        // SQLITE_ROW, SQLITE_DONE or the error code.
        int Step();

        int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
        std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }
        double ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }
        std::string_view ColumnText(int column) const;

      private:
        sqlite3_stmt* statement_;
        int bindError_ = SQLITE_OK;
    };

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

}  // namespace engine::sqlite
