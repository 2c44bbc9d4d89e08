/*
 * Turns the current person of a print form into a file name part or an e-mail target. A file-wide
 * table of field references is bound from a personnel definition, and later calls read the values
 * through it. Binding therefore has to come first, and a second report that binds replaces the
 * references of the first. BindReport wires these steps to the report's events.
 */
#include "payroll/screens/ui/WFixHTMLFileMngr.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Strings.h"
#include "report/ui/BandReport.h"

#include <QRegularExpression>

#include <array>
#include <vector>

namespace {

// The order must match kWfhNames, since each value indexes both the names and the bound
// references.
enum TWfhRef { rNum, rCardNum, rSurname, rName, rDetCode, rDetName, rEmail, rCount };
constexpr const char* kWfhNames[rCount] = {"fi_Num",         "fi_CardNum",     "fi_Surname",      "fi_Name",
                                           "ab_DetCode_Fix", "ab_DetName_Fix", "ab_MainEmail_Fix"};
std::array<TDDField*, rCount> wfhRefs{};

// A null definition clears every reference, so nothing of an earlier definition stays behind.
void wfhBind(TDataSetDef* def) {
  for (int i = 0; i < rCount; ++i)
    wfhRefs[size_t(i)] = def ? def->FindField(QLatin1String(kWfhNames[i])) : nullptr;
}

QString wfhValue(int ref) {
  // A missing column and one the print form doesn't hold both read as empty text; wfhOnForm is
  // what tells the user about it beforehand.
  const TDDField* f = wfhRefs[size_t(ref)];
  const TField* field = f ? f->BoundField() : nullptr;
  return field ? field->AsString() : QString();
}

QString wfhCaption(int ref) {
  const TDDField* f = wfhRefs[size_t(ref)];
  return f && !f->Desc.isEmpty() ? f->Desc : QLatin1String(kWfhNames[ref]);
}

bool wfhOnForm(int ref) {
  const TDDField* f = wfhRefs[size_t(ref)];
  return f && f->BoundField();
}

TAccCltApp& wfhApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// Modes are positions in FillFileNameModes' caption list, counted from 0, so mode 3 is the fourth
// caption. Mode 0, the row number, takes no person field and answers an empty list.
std::vector<int> wfhModeRefs(int mode) {
  switch (mode) {
    case 1: return {rNum};
    case 2: return {rCardNum};
    case 3: return {rNum, rSurname, rName};
    case 4: return {rNum, rName, rSurname};
    case 5: return {rDetCode};
    case 6: return {rDetCode, rDetName};
    case 7: return {rEmail};
    default: return {};
  }
}

}  // namespace

void TWFixHTMLFileMngr::FillFileNameModes(TDataSetDef* fixDef, TStrings* list) {
  list->Clear();
  // The fifth caption is the one the program has always shown.
  for (const char* caption : {"شماره رديف", "شماره پرسنلي", "شماره کارت حضور و غياب",
                              "ترکيب شماره پرسنلي، نام خانوادگي و نام", "نرکيب شماره پرسنلي، نام و نام خانوادگي",
                              "کد تفصيلي", "ترکيب کد و نام تفصيلي", "نشاني الکترونيکي - Email Address"})
    list->Add(QString::fromUtf8(caption));
  wfhBind(fixDef);
}

bool TWFixHTMLFileMngr::PerPersonFileName(QString& name, int mode) {
  QStringList values;
  for (int ref : wfhModeRefs(mode))
    values << wfhValue(ref);
  // For mode 6 with code and name both empty, the join leaves just " - ", which counts as no
  // person part; name then stays untouched.
  const QString part = values.join(QStringLiteral(" - "));
  if (part.isEmpty() || part == QLatin1String(" - "))
    return false;
  // A value holding "/" or another character of a path stays inside the
  // one file name; a ".." in it goes too, so that no name reads as a way
  // out of the folder.
  QString clean = CleanFileNamePart(part);
  while (clean.contains(QLatin1String("..")))
    clean.replace(QLatin1String(".."), QString());
  name += QStringLiteral(" - ") + clean;
  return true;
}

void TWFixHTMLFileMngr::CheckFileNameMode(int mode) {
  for (int ref : wfhModeRefs(mode))
    wfhApp().RequireFileNameField(wfhCaption(ref), wfhOnForm(ref));
}

void TWFixHTMLFileMngr::GetEmailTarget(TDataSetDef* fixDef, bool bind, QString& name, QString& address) {
  // The binding pass checks that the form holds all three fields and leaves name and address
  // alone. Values are read by later calls with bind false.
  if (bind) {
    wfhBind(fixDef);
    for (int ref : {rEmail, rName, rSurname})
      wfhApp().RequireEmailField(wfhCaption(ref), wfhOnForm(ref));
    return;
  }
  // Blanks around the address are dropped before the test, so only those inside it are refused.
  address = wfhValue(rEmail).trimmed();
  name = wfhValue(rName) + QLatin1Char(' ') + wfhValue(rSurname);
  // One person, one address: a line break would write headers of its own
  // into the message, a list would send one person's slip to others.
  static const QRegularExpression kNotOne(QStringLiteral("[\\r\\n,;\\s]"));
  if (address.contains(kNotOne))
    throw Exception(FormatV(QString::fromUtf8(SWFixBadEmailAddr), name, address.simplified()));
}

void TWFixHTMLFileMngr::BindReport(TBandReport* report, std::function<TDataSetDef*()> fixDef) {
  if (!report)
    return;
  // fixDef is copied into the handlers and asked at each event, so a definition replaced later is
  // picked up.
  report->OnGetHTMLFileNameModes = [fixDef](QStringList& list) {
    TStrings modes;
    FillFileNameModes(fixDef(), &modes);
    list.clear();
    for (int i = 0; i < modes.Count(); ++i)
      list << modes.Strings(i);
  };
  report->OnValidateHtmlFileMode = [](int mode) { CheckFileNameMode(mode); };
  // No binding happens here: the references are those left by the mode list or an e-mail
  // validation. finalized tells whether a person part was added.
  report->OnGetHTMLFileName = [](QString& name, bool& finalized, int mode) {
    finalized = PerPersonFileName(name, mode);
  };
  report->OnGetEmailAddr = [fixDef](bool validate, QString& address, QString& id) {
    address.clear();
    id.clear();
    GetEmailTarget(fixDef(), validate, id, address);
  };
}
