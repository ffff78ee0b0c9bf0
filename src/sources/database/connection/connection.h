// Where a database is: a file, known by its content, or a server. Made of the text that a data set's
// description keeps, a user types or a saved connection holds.
#pragma once

#include "support/export.h"

#include <string>

namespace lumoplot {

enum class TDatabaseKind { Sqlite, DBase, Access, PostgreSql, MySql, Odbc };

struct TConnection {
    TDatabaseKind kind = TDatabaseKind::Sqlite;
    std::string file; ///< of a database in a file, UTF-8
    std::string host; ///< of a server; empty for this machine
    int port = 0;     ///< 0: the usual one
    std::string database;
    std::string user;
    std::string password;
    std::string options; ///< of ODBC: "DSN=…;UID=…", a name or "DRIVER=…;…", without a password
    std::string shown;   ///< names the connection in messages; holds no password

    bool IsFile() const { return !file.empty(); }
};

/// Takes "postgresql://user:password@host:port/name" (also postgres, mysql, mariadb),
/// "odbc:DSN=name;UID=user" and "odbc:name"; any other text is a file. A password in the text is kept
/// (KeepPassword), and one that is not in it is the one that is kept. Throws EFileError for a file that can
/// not be read or is no database, and for a port that is no number.
TConnection ParseConnection(const std::string& text);

/// The text names a server and not a file.
XYGRAPH_EXPORT bool IsServer(const std::string& connection);

/// The file is a database by its content, or it is called like one and is no text: opening it then says what
/// it is. False for a file that can not be read.
XYGRAPH_EXPORT bool IsDatabaseFile(const std::string& file);

/// Keeps the password for as long as the program runs, in memory alone. It belongs to the connection's text
/// without a password.
XYGRAPH_EXPORT void KeepPassword(const std::string& connection, const std::string& password);

} // namespace lumoplot
