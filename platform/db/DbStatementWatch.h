// A watch over the statements every connection of the program runs: called
// with each statement's text and values as a command runs it, from the
// thread that runs it (for benchmarks that time a program's own statement
// bare). An empty watch, the default, watches nothing.
#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <QVector>
#include <functional>

using DbStatementWatch = std::function<void(const QString& sql, const QVector<DbValue>& values)>;

void SetDbStatementWatch(DbStatementWatch watch);
