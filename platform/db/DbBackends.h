// Openers of the two backends (internal to the layer; DbServer uses them).
#pragma once

#include "platform/db/DbConnection.h"

#include <memory>

struct DbServerConfig;

std::unique_ptr<DbConnection> DbOpenSqlite(const QString& path, const QString& name,
                                           const DbServerConfig& config, bool create);
std::unique_ptr<DbConnection> DbOpenPostgres(const QString& databaseName,
                                             const DbServerConfig& config);
