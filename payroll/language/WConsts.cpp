/*
 * Turns lists of typed constants into XML text and back, and finds the list that holds for a
 * payroll month. The base class handles the document and the blank case, and calls the list's own
 * hooks, which read and write one CONST element per constant. TWConstMngr keeps one such list
 * beside the month asked for and the month whose table is loaded. Start has to run before any
 * lookup, since the constructor queries nothing; SetMonth then replaces the list only when another
 * table applies.
 */
#include "payroll/language/WConsts.h"

#include "core/XMLUtils.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <cmath>

namespace {
const char kEmptyRoot[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><_VQXML/>";
}  // namespace

TXMLObjectList::~TXMLObjectList() = default;

void TXMLObjectList::SaveToXMLText(QString& text) {
  text.clear();
  if (IsBlank())
    return;
  TDOMDocument doc;
  // SaveToXML appends to the document element, so the root has to exist before the call.
  doc.loadXML(l1(kEmptyRoot));
  SaveToXML(doc);
  text = doc.documentElement().xml();
}

void TXMLObjectList::LoadFromXMLText(const QString& text) {
  // Emptied before parsing, so malformed text raises with the list empty instead of leaving the
  // old items in it.
  ClearItems();
  if (text.trimmed().isEmpty())
    return;
  TDOMDocument doc;
  if (!doc.loadXML(text))
    throw Exception(doc.parseError().reason);
  LoadFromXML(doc);
}

TWConst::TWConst(int num, const QString& name, int type, double valD, int valI)
    : Num(num), Name(name), Type(type), Val_D(valD), Val_I(valI) {
  switch (type) {
    case wdtFloat:
    case wdtInteger:
    case wdtDate:
    case wdtTime:
    case wdtDateTime:
    case wdtDuration: break;
    default: throw Exception(l1(SWConstWrongType));
  }
}

double TWConst::Value() const { return Type == wdtInteger ? Val_I : Val_D; }
// std::trunc cuts towards zero and both parts keep the sign, so they add up to Val_D again:
// 45000.75 gives 45000 and 0.75, -1.25 gives -1 and -0.25.
double TWConst::DatePart() const { return std::trunc(Val_D); }
double TWConst::TimePart() const { return Val_D - std::trunc(Val_D); }

// The first match in list order wins, so an earlier constant hides a later one with the same
// number.
TWConst* TWConsts::FindByNum(int num) const {
  for (const auto& c : items_)
    if (c->Num == num)
      return c.get();
  return nullptr;
}

// The returned pointer survives later additions, because a growing vector moves only the owning
// pointers; Clear ends its life.
TWConst* TWConsts::Add(std::unique_ptr<TWConst> c) {
  items_.push_back(std::move(c));
  return items_.back().get();
}

QString WConstNumberText(double v) { return QString::number(v, 'g', 17); }

double ReadWConstNumber(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (ok)
    return v;
  // Tables written by earlier builds in the application's number format.
  long double app = 0;
  return TryStrToFloat(text.trimmed(), app) ? double(app) : 0;
}

void TWConsts::LoadFromXML(TDOMDocument& doc) {
  Clear();
  const TDOMNodeList nodes = doc.documentElement().selectNodes(l1("CONST"));
  for (int i = 0; i < int(nodes.size()); ++i) {
    const TDOMNode n = nodes[i];
    Add(std::make_unique<TWConst>(GetXMLAttrInt(n, l1("Num")), GetXMLAttrStr(n, l1("Name")),
                                  GetXMLAttrInt(n, l1("Type")), ReadWConstNumber(n.getAttribute(l1("Val_D"))),
                                  GetXMLAttrInt(n, l1("Val_I"))));
  }
}

void TWConsts::SaveToXML(TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  for (const auto& c : items_) {
    const TDOMNode n = root.appendChild(doc.createElement(l1("CONST")));
    n.setAttribute(l1("Num"), c->Num);
    n.setAttribute(l1("Name"), EscapeXMLText(c->Name));
    n.setAttribute(l1("Type"), c->Type);
    if (c->Type == wdtInteger)
      n.setAttribute(l1("Val_I"), c->Val_I);
    else
      n.setAttribute(l1("Val_D"), WConstNumberText(c->Val_D));
  }
}

// ---- the constant manager ----

TWConstMngr::~TWConstMngr() = default;

void TWConstMngr::Start() {
  EffMonth = findConstMonth(Month);
  load();
}

// With tables for months 3 and 7, month 5 yields 3 and month 2 raises. Month 0 becomes the bound
// 1000000, so the descending order yields the newest table.
int TWConstMngr::findConstMonth(int m) {
  std::unique_ptr<TDataSet> ds = OpenQuery(
      l1("top 1 sp_Month from _WSysPrgs where (sp_Month <= ?) and (sp_TC is not null) order by sp_Month Desc"),
      {m == 0 ? 1000000 : m});
  ds->Open();
  if (ds->Eof())
    throw Exception(QString::fromUtf8(SWNoConstsForMonth));
  return WFieldValues::intAt(*ds, 0);
}

void TWConstMngr::load() {
  Consts.Clear();
  std::unique_ptr<TDataSet> ds = OpenQuery(l1("sp_TC from _WSysPrgs where sp_Month = ?"), {EffMonth});
  ds->Open();
  if (!ds->Eof() && !ds->Fields()[0]->IsNull())
    Consts.LoadFromXMLText(ds->Fields()[0]->AsString());
}

void TWConstMngr::SetMonth(int m) {
  if (m == Month)
    return;
  Month = m;
  const int eff = findConstMonth(m);
  // Months served by the same table keep the loaded list, and with it the TWConst pointers handed
  // out.
  if (eff != EffMonth) {
    EffMonth = eff;
    load();
  }
}

void TWConstMngr::GetConstName(int num, QString& text) const {
  const TWConst* c = Consts.FindByNum(num);
  text = c ? c->Name : QString();
}

// An unknown number gives 0, just like a constant whose value is 0; HasConst tells the two apart.
double TWConstMngr::GetConstValue(int num) const {
  const TWConst* c = Consts.FindByNum(num);
  return c ? c->Value() : 0;
}
