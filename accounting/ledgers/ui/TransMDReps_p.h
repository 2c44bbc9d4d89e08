// What the report units of this folder (the detailed operations, the
// ledgers, their dialogs and prints) share and no one else needs: the
// application object they stand on, switching a join of the lines, an
// integer of a dataset's current row, running a half-built frame so that
// a failure frees it, and asking the main window's active frame.
#pragma once

#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <array>

class TBaseTransMDRepPrnTmpl;
class TTransMDRepParams;

namespace transmdreps {

inline TAccCltApp& app() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the transaction reports need the application object"));
  return *a;
}

inline void setAlwaysJoint(TDataSetDef* def, const QString& table, bool on) {
  if (TDSDJoinTable* j = def->FindJoinTable(table))
    j->AlwaysJoint = on;
}

// 0 without a current row or value.
inline int currentInt(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The report on the frame, freed when anything fails.
template <class Frame, class Setup>
Frame* runFrame(Frame* f, Setup setup, bool askParams, bool floating) {
  try {
    setup(f);
    f->RunReport(askParams, floating);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// A detail or tag value of -1 is a condition only by the pattern rule.
template <size_t N>
void dropNoValue(std::array<int, N>& values) {
  for (int& v : values)
    if (v == -1)
      v = 0;
}

// Whether the main window's active frame took the message itself.
inline bool answeredByActive(unsigned message) {
  TParentForm* w = TReportParams::MainWindow;
  return w && w->AskActiveFrame(message);
}

// The key the active frame answers the question with; 0 without a window.
inline int keyOfActive(unsigned question) {
  TParentForm* w = TReportParams::MainWindow;
  return w ? int(w->AskActiveFrameResult(question)) : 0;
}

// The report's master: the account or, for a detail report, the detail
// account of that key; an unknown key raises the master's not-found
// message.
void SetMasterKey(TTransMDRepParams& p, bool detail, int key);

// A print's master dataset, once open, gives its lines the voucher number
// the screen shows; the print's progress text of each master is its name.
void bindPrint(TBaseTransMDRepPrnTmpl* t, const char* nameField);
// A detail print's pages go one detail at a time into files named after
// the detail and messages to its main address.
void bindDetFiles(TBaseTransMDRepPrnTmpl* t);
// The running columns of a print's current master (dataSet its master
// dataset); nothing before the lines dataset has come.
void calcCurrentMaster(TBaseTransMDRepPrnTmpl* t, TDataSet* dataSet, const TTransMDRepParams& p);
// Marks as used what the line commands read, whatever the form shows: the
// master's key, code and name (by the master's field prefix) and the
// line's voucher, account, details and tags.
void useCommandFields(TDataSetDef* master, TDataSetDef* lines, const char* prefix);

}  // namespace transmdreps
