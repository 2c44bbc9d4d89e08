// The four process-wide payroll field managers of the client (personnel,
// monthly variables, main salary and event fields), made empty on first
// use and kept until the program ends. Their select texts run as client
// datasets on the free-command provider of the application's request
// dataset. After each login of a session that may use payroll (reports
// only or data entry) all four are emptied and loaded again, in the order
// their references need; at logout, and after a login without payroll,
// they are empty. Between those points only the field-definition screens
// change them (TWCltFieldMngr::AddField and the like).
//
//   RegisterWCltFieldMngrTasks(*app);       // once, before the first login
//   const TWFieldDef* f = WCltFieldMngrs().Fix.FindByNum(12);
#pragma once

#include "payroll/runtime/WCltFieldMngr.h"

class TAccCltApp;

struct TWCltFieldMngrs {
  TWCltFieldMngrs();
  TWCltFieldMngr Fix, WR, Main, Trans;
  // Empties the four and loads them again; a failure leaves all four empty.
  void Load();
  void Clear();
};

TWCltFieldMngrs& WCltFieldMngrs();

// A closed client dataset of the managers' kind for a select text (without
// "select"), its "?" values as parameters: the payroll screens' own
// look-ups go the same way. Raises without an application object.
std::unique_ptr<TDataSet> OpenWCltQuery(const QString& sql, const QVariantList& params = {});

// The application object whose session the managers follow: its login
// loads them, its logout empties them (once per object, whoever asks).
void RegisterWCltFieldMngrTasks(TAccCltApp& app);
// What its login does: loads the four when the session may use payroll
// (reports only or data entry), else empties them.
void LoadWCltFieldMngrsOfSession(TAccCltApp& app);
