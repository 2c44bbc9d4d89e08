// The server module of the calendar: what it ships into the base database
// (its print templates and column sets).
#pragma once

void RegisterCalendarServer();
