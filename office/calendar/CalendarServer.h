// The server module of the calendar: what it ships into the base database
// (its screen forms, print templates and column sets).
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterCalendarServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions CalendarShippedPrints();
