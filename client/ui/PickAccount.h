// The account picker: a dialog listing the users (and groups) of this
// computer by their security identifiers (client/OrvaSecurity.h).
#pragma once

#include "client/OrvaSecurity.h"

#include <QList>
#include <QString>

class QWidget;

// Lets the operator pick a user (or, unless usersOnly, a group) of this
// computer. False when cancelled.
bool PickAccount(QWidget* owner, const QString& targetComputer, bool usersOnly, QString& sidText, bool& isGroup);
// The same picker over a given list (another computer's accounts).
bool PickAccountFrom(QWidget* owner, const QList<TAccountEntry>& accounts, bool usersOnly, QString& sidText,
                     bool& isGroup);
