// The payroll screens' small look-ups: the first row of a statement of the
// shared SQL subset, read on the application object's request dataset.
#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class TOrvaCDS;

// False, with read not called, when the statement gives no row.
bool WFirstFreeRow(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& read);
