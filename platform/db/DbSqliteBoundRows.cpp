// bound_rows(text): the rows of one bound JSON text, an array of arrays of
// scalars, as a read-only table of SQLite: row r's value k is column ck
// (integers as integers, other numbers as reals, strings as text, true and
// false as 1 and 0, null as null; a column past a row's end is null). The
// text is read once when the statement reaches the table, where json_each
// gives each row as JSON text to be read again for every value taken.
#include "platform/db/DbBackends.h"

#include <sqlite3.h>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct BoundCell {
  enum Kind : unsigned char { Null, Integer, Real, Text } kind = Null;
  sqlite3_int64 whole = 0;
  double real = 0;
  std::string text;
};

// A reader of the one shape the table takes; false with a message at the
// first fault.
class BoundRowsReader {
 public:
  BoundRowsReader(const char* text, size_t size) : p_(text), end_(text + size) {}

  bool read(std::vector<std::vector<BoundCell>>& rows, std::string& error) {
    space();
    if (!take('['))
      return fail(error, "the bound rows are not a JSON array");
    space();
    if (take(']'))
      return done(error);
    for (;;) {
      space();
      if (!take('['))
        return fail(error, "a bound row is not a JSON array");
      rows.emplace_back();
      std::vector<BoundCell>& row = rows.back();
      space();
      if (!take(']')) {
        for (;;) {
          space();
          row.emplace_back();
          if (!cell(row.back()))
            return fail(error, "a bound row holds other than a string, a number a double holds, true, false or null");
          space();
          if (take(']'))
            break;
          if (!take(','))
            return fail(error, "a bound row is not a JSON array");
        }
      }
      space();
      if (take(']'))
        return done(error);
      if (!take(','))
        return fail(error, "the bound rows are not a JSON array");
    }
  }

 private:
  bool done(std::string& error) {
    space();
    return p_ == end_ || fail(error, "the bound rows are followed by other text");
  }
  static bool fail(std::string& error, const char* message) {
    error = message;
    return false;
  }
  void space() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
      ++p_;
  }
  bool take(char c) {
    if (p_ < end_ && *p_ == c) {
      ++p_;
      return true;
    }
    return false;
  }
  bool word(const char* w) {
    const size_t n = std::strlen(w);
    if (size_t(end_ - p_) < n || std::memcmp(p_, w, n) != 0)
      return false;
    p_ += n;
    return true;
  }

  bool cell(BoundCell& c) {
    if (p_ >= end_)
      return false;
    switch (*p_) {
      case 'n': return word("null");
      case 't':
        c.kind = BoundCell::Integer;
        c.whole = 1;
        return word("true");
      case 'f':
        c.kind = BoundCell::Integer;
        c.whole = 0;
        return word("false");
      case '"': c.kind = BoundCell::Text; return string(c.text);
      default: return number(c);
    }
  }

  // JSON's number grammar; an integer beyond 64 bits reads as a real.
  bool number(BoundCell& c) {
    const char* start = p_;
    take('-');
    if (take('0')) {
    } else if (p_ < end_ && *p_ >= '1' && *p_ <= '9') {
      while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
        ++p_;
    } else {
      return false;
    }
    bool integral = true;
    if (take('.')) {
      integral = false;
      if (!digits())
        return false;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      integral = false;
      ++p_;
      if (!take('+'))
        take('-');
      if (!digits())
        return false;
    }
    if (integral) {
      sqlite3_int64 v = 0;
      const auto r = std::from_chars(start, p_, v);
      if (r.ec == std::errc() && r.ptr == p_) {
        c.kind = BoundCell::Integer;
        c.whole = v;
        return true;
      }
    }
    // A number no double holds is refused, not read as another.
    double d = 0;
    const auto r = std::from_chars(start, p_, d);
    if (r.ptr != p_ || r.ec != std::errc())
      return false;
    c.kind = BoundCell::Real;
    c.real = d;
    return true;
  }
  bool digits() {
    const char* start = p_;
    while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
      ++p_;
    return p_ > start;
  }

  static int hex(char h) {
    if (h >= '0' && h <= '9')
      return h - '0';
    if (h >= 'a' && h <= 'f')
      return h - 'a' + 10;
    if (h >= 'A' && h <= 'F')
      return h - 'A' + 10;
    return -1;
  }
  bool unit(unsigned& u) {
    if (end_ - p_ < 4)
      return false;
    u = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = hex(*p_++);
      if (h < 0)
        return false;
      u = u * 16 + unsigned(h);
    }
    return true;
  }
  static void utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  // A string's text as UTF-8; a lone surrogate is refused.
  bool string(std::string& out) {
    ++p_;
    for (;;) {
      const char* run = p_;
      while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20)
        ++p_;
      out.append(run, size_t(p_ - run));
      if (p_ >= end_ || static_cast<unsigned char>(*p_) < 0x20)
        return false;
      if (*p_++ == '"')
        return true;
      if (p_ >= end_)
        return false;
      const char e = *p_++;
      switch (e) {
        case '"':
        case '\\':
        case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned u = 0;
          if (!unit(u) || (u >= 0xDC00 && u <= 0xDFFF))
            return false;
          if (u >= 0xD800 && u <= 0xDBFF) {
            unsigned low = 0;
            if (!take('\\') || !take('u') || !unit(low) || low < 0xDC00 || low > 0xDFFF)
              return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
          }
          utf8(out, u);
          break;
        }
        default: return false;
      }
    }
  }

  const char* p_;
  const char* end_;
};

// Columns c0 .. c(n-1), then the hidden argument: as many as a table of
// SQLite may have.
constexpr int kBoundColumns = 1999;

// A statement that reads the table once per row of another (the planner
// may put it inside a join) hands it the same text each time: the rows of
// the last text read are kept and read again.
struct BoundRowsCursor : sqlite3_vtab_cursor {
  std::vector<std::vector<BoundCell>> rows;
  std::string text;
  bool read = false;
  size_t at = 0;
};

int boundConnect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**) {
  std::string schema = "CREATE TABLE x(";
  for (int i = 0; i < kBoundColumns; ++i) {
    schema += 'c';
    schema += std::to_string(i);
    schema += ',';
  }
  schema += "rows HIDDEN)";
  const int rc = sqlite3_declare_vtab(db, schema.c_str());
  if (rc != SQLITE_OK)
    return rc;
  auto* vtab = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
  if (!vtab)
    return SQLITE_NOMEM;
  std::memset(vtab, 0, sizeof(*vtab));
  *out = vtab;
  return SQLITE_OK;
}

int boundDisconnect(sqlite3_vtab* vtab) {
  sqlite3_free(vtab);
  return SQLITE_OK;
}

// The text is the table's argument: without it there are no rows to read.
int boundBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& c = info->aConstraint[i];
    if (c.iColumn == kBoundColumns && c.op == SQLITE_INDEX_CONSTRAINT_EQ) {
      if (!c.usable)
        return SQLITE_CONSTRAINT;
      info->aConstraintUsage[i].argvIndex = 1;
      info->aConstraintUsage[i].omit = 1;
      info->estimatedCost = 1000;
      info->estimatedRows = 1000;
      return SQLITE_OK;
    }
  }
  return SQLITE_CONSTRAINT;
}

int boundOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  *out = new BoundRowsCursor();
  return SQLITE_OK;
}

int boundClose(sqlite3_vtab_cursor* cursor) {
  delete static_cast<BoundRowsCursor*>(cursor);
  return SQLITE_OK;
}

int boundFilter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
  auto* cursor = static_cast<BoundRowsCursor*>(base);
  cursor->at = 0;
  if (argc < 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    cursor->rows.clear();
    cursor->read = false;
    return SQLITE_OK;
  }
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const size_t size = size_t(sqlite3_value_bytes(argv[0]));
  if (text && cursor->read && cursor->text.size() == size && std::memcmp(cursor->text.data(), text, size) == 0)
    return SQLITE_OK;
  cursor->rows.clear();
  cursor->read = false;
  std::string error;
  if (!text || !BoundRowsReader(text, size).read(cursor->rows, error)) {
    cursor->rows.clear();
    sqlite3_free(base->pVtab->zErrMsg);
    base->pVtab->zErrMsg = sqlite3_mprintf("%s", error.empty() ? "the bound rows cannot be read" : error.c_str());
    return SQLITE_ERROR;
  }
  cursor->text.assign(text, size);
  cursor->read = true;
  return SQLITE_OK;
}

int boundNext(sqlite3_vtab_cursor* base) {
  ++static_cast<BoundRowsCursor*>(base)->at;
  return SQLITE_OK;
}

int boundEof(sqlite3_vtab_cursor* base) {
  const auto* cursor = static_cast<BoundRowsCursor*>(base);
  return cursor->at >= cursor->rows.size();
}

int boundColumn(sqlite3_vtab_cursor* base, sqlite3_context* ctx, int column) {
  const auto* cursor = static_cast<BoundRowsCursor*>(base);
  const std::vector<BoundCell>& row = cursor->rows[cursor->at];
  if (column < 0 || size_t(column) >= row.size()) {
    sqlite3_result_null(ctx);
    return SQLITE_OK;
  }
  const BoundCell& c = row[size_t(column)];
  switch (c.kind) {
    case BoundCell::Null: sqlite3_result_null(ctx); break;
    case BoundCell::Integer: sqlite3_result_int64(ctx, c.whole); break;
    case BoundCell::Real: sqlite3_result_double(ctx, c.real); break;
    case BoundCell::Text: sqlite3_result_text(ctx, c.text.data(), int(c.text.size()), SQLITE_TRANSIENT); break;
  }
  return SQLITE_OK;
}

int boundRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid) {
  *rowid = sqlite3_int64(static_cast<BoundRowsCursor*>(base)->at) + 1;
  return SQLITE_OK;
}

// Eponymous only (no CREATE VIRTUAL TABLE makes one) and without xUpdate:
// a statement can only read it.
const sqlite3_module kBoundRowsModule = {
    /* iVersion */ 0,
    /* xCreate */ nullptr,
    /* xConnect */ boundConnect,
    /* xBestIndex */ boundBestIndex,
    /* xDisconnect */ boundDisconnect,
    /* xDestroy */ nullptr,
    /* xOpen */ boundOpen,
    /* xClose */ boundClose,
    /* xFilter */ boundFilter,
    /* xNext */ boundNext,
    /* xEof */ boundEof,
    /* xColumn */ boundColumn,
    /* xRowid */ boundRowid,
    /* xUpdate */ nullptr,
    /* xBegin */ nullptr,
    /* xSync */ nullptr,
    /* xCommit */ nullptr,
    /* xRollback */ nullptr,
    /* xFindFunction */ nullptr,
    /* xRename */ nullptr,
    /* xSavepoint */ nullptr,
    /* xRelease */ nullptr,
    /* xRollbackTo */ nullptr,
    /* xShadowName */ nullptr,
};

}  // namespace

bool DbSqliteRegisterBoundRows(sqlite3* db) {
  return sqlite3_create_module_v2(db, "bound_rows", &kBoundRowsModule, nullptr, nullptr) == SQLITE_OK;
}

bool DbSqliteSetUpBoundRows(sqlite3* db) {
  return sqlite3_exec(db, "SELECT 1 FROM bound_rows('[]')", nullptr, nullptr, nullptr) == SQLITE_OK;
}

int DbSqliteBoundRowsColumns() { return kBoundColumns; }
