/*
 * Writes an inventory sheet to an XML exchange file and reads such a file back into an open sheet
 * editor. The saver walks the general counterparty, the free lines and the sheet's lines into a
 * document, then puts the header on its root. The importer loads and checks the file, counts its
 * elements, lets the user choose the parts in a dialog and then posts them to the editor's
 * datasets. Records travel as codes, turned from and into keys by shared helpers. Fields must be
 * bound before rows are written or read, and the progress form carries the user's cancel as an
 * EAbort.
 */
#include "inventory/documents/ui/InvArtEAR.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QFileInfo>
#include <cmath>
#include <vector>
#include <cstdlib>

VIVUR_DEFINE_CLASS(TConfirmImportVQEInvArtDlg, TForm, nullptr, [](TClassBuilder<TConfirmImportVQEInvArtDlg>& b) {
  b.Method("FormCloseQuery", &TConfirmImportVQEInvArtDlg::FormCloseQuery);
})

namespace {

QString iearName(const char* s) { return QString::fromLatin1(s); }

// Raises when there is no application object, so the callers can use the reference without a test
// of their own.
TAccCltApp& iearApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the exchange file needs the application object"));
  return *a;
}

// A null dataset or an unknown field name gives null. The amount, date and key helpers below skip
// a null field, which lets one piece of code serve datasets with different fields.
TField* iearField(TDataSet* ds, const char* name) { return ds ? ds->FindField(iearName(name)) : nullptr; }

// The Persian decimal separator (U+066B).
constexpr char16_t kPersianDecimal = 0x066B;

// The kinds of the values the file's elements carry, for the check before
// anything is read.
enum class TIEARKind { Amount, Integer, Date };
// An attribute name and the reader that its text has to satisfy.
struct TIEARValue {
  const char* Name;
  TIEARKind Kind;
};
// An attribute that is not listed here is not checked at load, and the Read functions turn text
// they cannot read into 0. A new numeric attribute therefore needs an entry, under its full name:
// DueN and OpDueN are two entries.
const TIEARValue kIEARValues[] = {
    {"Amount", TIEARKind::Amount},     {"Price", TIEARKind::Amount},      {"MinorAmount", TIEARKind::Amount},
    {"Deb", TIEARKind::Amount},        {"Cre", TIEARKind::Amount},        {"Transport", TIEARKind::Amount},
    {"Release", TIEARKind::Amount},    {"Custom", TIEARKind::Amount},     {"Other", TIEARKind::Amount},
    {"Discount", TIEARKind::Amount},   {"TransKind", TIEARKind::Integer}, {"Stock", TIEARKind::Integer},
    {"Batch", TIEARKind::Integer},     {"MinorUnit", TIEARKind::Integer}, {"OppKind", TIEARKind::Integer},
    {"Estimated", TIEARKind::Integer}, {"Class", TIEARKind::Integer},     {"RefN", TIEARKind::Integer},
    {"IRefN", TIEARKind::Integer},     {"IOtherN", TIEARKind::Integer},   {"OtherN", TIEARKind::Integer},
    {"DueN", TIEARKind::Integer},      {"OpDueN", TIEARKind::Integer},    {"OpRefN", TIEARKind::Integer},
    {"OpOtherN", TIEARKind::Integer},  {"State", TIEARKind::Integer},     {"Confirmed", TIEARKind::Integer},
    {"Reserved", TIEARKind::Integer},  {"DueD", TIEARKind::Date},         {"RefD", TIEARKind::Date},
    {"OtherD", TIEARKind::Date},       {"OpDueD", TIEARKind::Date},       {"OpRefD", TIEARKind::Date},
    {"OpOtherD", TIEARKind::Date}};

// Uses the same conversions as ReadAmount, ReadInt and ReadDate, so a text that passes here also
// reads during the import. Keep the two sides in step.
bool iearReads(const QString& text, TIEARKind kind) {
  switch (kind) {
    case TIEARKind::Amount: {
      Currency c;
      return TInvBaseEARHelper::ReadAmountText(text, c);
    }
    case TIEARKind::Integer: {
      int i = 0;
      return TryStrToInt(text.trimmed(), i);
    }
    case TIEARKind::Date: {
      long double d = 0;
      return TInvBaseEARHelper::ReadNumberText(text, d);
    }
  }
  return false;
}

// Raises SEARBadValue for the first value of the element (numbered `index`,
// the root 0) that is present but does not read.
void iearCheckElement(const TDOMNode& e, int index) {
  for (const TIEARValue& v : kIEARValues) {
    const QString n = iearName(v.Name);
    if (!HasXMLAttr(e, n))
      continue;
    const QString text = GetXMLAttrRawStr(e, n);
    // Blank text counts as a missing attribute, just as the readers later give 0 for it.
    if (text.trimmed().isEmpty())
      continue;
    // The name and the text go in with one two-argument call, so a "%1" inside the file's text is
    // not taken for a placeholder.
    if (!iearReads(text, v.Kind))
      throw Exception(u(SEARBadValue).arg(index).arg(n, text));
  }
}

// The code of a referenced record: its code field, else the application's
// look-up by the key field.
QString iearTextCode(TField* code, TField* key, const std::function<bool(int, QString&)>& byKey) {
  // The code field wins. The look-up runs when that field is missing, null or empty, and a key of
  // 0 means no reference. With neither, the result is empty and the callers write no attribute.
  if (code && !code->IsNull() && !code->AsString().isEmpty())
    return code->AsString();
  QString c;
  if (key && !key->IsNull() && key->AsInteger() != 0 && byKey && byKey(key->AsInteger(), c))
    return c;
  return QString();
}

}  // namespace

// ---- TEARVoucherFields ----

void TEARVoucherFields::Bind(TDataSet* ds, bool keys) {
  // With keys set, Acc and Det are the key fields that ReadVoucherLine fills; without it they are
  // the code fields that WriteVoucherLine reads first. AccKey and DetKey are the key fields either
  // way, as the fallback for a missing code.
  Acc = iearField(ds, keys ? "tr_AccKey" : "tr_AccCode");
  // The slots count from 0 and the field names from 1, so Det[0] is tr_Det1Code or tr_Det1Key.
  for (int i = 0; i < 5; ++i)
    Det[i] = ds ? ds->FindField(QString::fromLatin1(keys ? "tr_Det%1Key" : "tr_Det%1Code").arg(i + 1)) : nullptr;
  AccKey = iearField(ds, "tr_AccKey");
  for (int i = 0; i < 5; ++i)
    DetKey[i] = ds ? ds->FindField(QStringLiteral("tr_Det%1Key").arg(i + 1)) : nullptr;
  Desc = iearField(ds, "tr_Desc");
  ODesc = iearField(ds, "tr_OtherDesc");
  DueNum = iearField(ds, "tr_DueNum");
  DueDate = iearField(ds, "tr_DueDate");
  RefNum = iearField(ds, "tr_RefNum");
  RefDate = iearField(ds, "tr_RefDate");
  OtherNum = iearField(ds, "tr_OtherNum");
  OtherDate = iearField(ds, "tr_OtherDate");
}

// ---- TInvBaseEARHelper ----

TInvBaseEARHelper::TInvBaseEARHelper(TReportCDSFrame* frame) : frame_(frame) {}

TInvBaseEARHelper::~TInvBaseEARHelper() { freeWait(); }

// The Find functions return a usable key or raise. A look-up that succeeds with key 0 counts as
// not found, so SetKey, which ignores 0, cannot silently drop a code the file gave.
int TInvBaseEARHelper::FindStockKey(int code) {
  int key = 0;
  if (!iearApp().GetStockKeyByCode(code, key) || key == 0)
    throw Exception(FormatV(u(SInvEARNoStock), code));
  return key;
}

// A center that has children is refused too: a line may name a leaf and not a group.
int TInvBaseEARHelper::FindCenterKey(const QString& code) {
  int key = 0, level = 0, children = 0, roles = 0;
  QString name;
  if (!iearApp().GetInvCenterInfByCode(code, key, level, children, name, roles) || key == 0)
    throw Exception(FormatV(u(SInvEARNoCenter), code));
  if (children != 0)
    throw Exception(FormatV(u(SInvEARCenterNotLeaf), code, name));
  return key;
}

// Three tests in turn: the code must exist, have no children, and carry an isService value of
// exactly 1. Any other value is refused with the not-goods message.
int TInvBaseEARHelper::FindMatKey(const QString& code) {
  int key = 0, level = 0, children = 0, isService = 0;
  QString name;
  if (!iearApp().GetMatInfByCode(code, key, level, children, name, isService) || key == 0)
    throw Exception(FormatV(u(SInvEARNoMat), code));
  if (children != 0)
    throw Exception(FormatV(u(SInvEARMatNotLeaf), code, name));
  if (isService != 1)
    throw Exception(FormatV(u(SInvEARMatNotGoods), code, name));
  return key;
}

int TInvBaseEARHelper::FindBatchKey(int code) {
  int key = 0;
  if (!iearApp().GetInvBatchKeyByCode(code, key) || key == 0)
    throw Exception(FormatV(u(SInvEARNoBatch), code));
  return key;
}

// As for centers, an account with children is refused; FindDetKey applies the same rule to
// details.
int TInvBaseEARHelper::FindAccKey(const QString& code) {
  int key = 0, level = 0, children = 0, dept = 0;
  QString name;
  bool deptFree = false;
  if (!iearApp().GetAccInfByCode(code, key, level, children, dept, name, deptFree) || key == 0)
    throw Exception(FormatV(u(SInvEARNoAcc), code));
  if (children != 0)
    throw Exception(FormatV(u(SInvEARAccNotLeaf), code, name));
  return key;
}

int TInvBaseEARHelper::FindDetKey(const QString& code) {
  int key = 0, level = 0, children = 0, dept = 0;
  QString name;
  bool deptFree = false;
  if (!iearApp().GetDetInfByCode(code, key, level, children, dept, name, deptFree) || key == 0)
    throw Exception(FormatV(u(SInvEARNoDet), code));
  if (children != 0)
    throw Exception(FormatV(u(SInvEARDetNotLeaf), code, name));
  return key;
}

bool TInvBaseEARHelper::SaveToFile() {
  setLine2(u(SEARSavingFile));
  return SaveEARDocument(*doc_, wait_, true);
}

// Accepts one leading sign, the digits 0 to 9 and at most one decimal separator, which may be a
// point, U+066B or the program's own. Spaces around the number are dropped; exponents, grouping
// marks and other digits fail. The value is left untouched on failure.
bool TInvBaseEARHelper::ReadNumberText(const QString& text, long double& value) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return false;
  // Each accepted separator becomes a point in the buffer: with a comma as the program's own,
  // "-12,5" is collected as "-12.5" and read as -12.5, while "1,234.5" fails at its second
  // separator.
  const QChar own = FormatSettings().DecimalSeparator;
  QByteArray b;
  b.reserve(t.size());
  bool point = false, digits = false;
  for (int i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('.') || c.unicode() == kPersianDecimal || c == own) {
      if (point)
        return false;
      point = true;
      b += '.';
    } else if (c.unicode() >= '0' && c.unicode() <= '9') {
      digits = true;
      b += char(c.unicode());
    } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
      b += char(c.unicode());
    } else {
      return false;
    }
  }
  // A lone sign or a lone separator has passed the loop but is no number.
  if (!digits)
    return false;
  char* end = nullptr;
  const long double v = std::strtold(b.constData(), &end);
  // The end test refuses a partial read, for instance where the C locale expects another decimal
  // sign than the point. The other test refuses a number too large for a double.
  if (end != b.constData() + b.size() || !std::isfinite(double(v)))
    return false;
  value = v;
  return true;
}

// ReadNumberText just judges the form here. The amount itself is parsed from the text and not from
// the long double, so its decimals do not pass through binary floating point.
bool TInvBaseEARHelper::ReadAmountText(const QString& text, Currency& value) {
  long double check = 0;
  if (!ReadNumberText(text, check))
    return false;
  QString t = text.trimmed();
  const QChar own = FormatSettings().DecimalSeparator;
  for (QChar& c : t)
    if (c.unicode() == kPersianDecimal || c == own)
      c = QLatin1Char('.');
  // The text now has a point, so the program's separator is set to a point for the parse. It is a
  // shared setting, and the Finally puts it back on each way out, an exception included.
  const QChar saved = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = QLatin1Char('.');
  Finally back{[saved] { FormatSettings().DecimalSeparator = saved; }};
  return Currency::tryFromString(t, value);
}

// Zero is not written, which loses nothing because ReadAmount gives zero for a missing attribute.
// Other amounts go out with four decimals and a point, whatever the program's own separator is.
void TInvBaseEARHelper::PutAmount(const TDOMNode& e, const QString& name, const Currency& c) {
  if (c != Currency())
    e.setAttribute(name, c.toFixed(4, QLatin1Char('.')));
}

void TInvBaseEARHelper::PutAmount(const TDOMNode& e, const QString& name, TField* f) {
  if (f && !f->IsNull())
    PutAmount(e, name, f->AsCurrency());
}

// A date goes out as the number behind its TDateTime, days with the time as the fraction, and
// ReadDate turns it back. It does not depend on a date format.
void TInvBaseEARHelper::PutDate(const TDOMNode& e, const QString& name, TField* f) {
  if (f && !f->IsNull())
    e.setAttribute(name, double(f->AsDateTime()));
}

// True is written as -1; false and null write no attribute.
void TInvBaseEARHelper::PutBool(const TDOMNode& e, const QString& name, TField* f) {
  if (f && !f->IsNull() && f->AsBoolean())
    e.setAttribute(name, -1);
}

// A missing or unreadable amount gives zero without an error. Bad text in the listed attributes
// has already been refused by loadFile, so zero normally means that the attribute is absent.
Currency TInvBaseEARHelper::ReadAmount(const TDOMNode& e, const QString& name) {
  Currency c;
  return ReadAmountText(GetXMLAttrRawStr(e, name), c) ? c : Currency();
}

int TInvBaseEARHelper::ReadInt(const TDOMNode& e, const QString& name) {
  int i = 0;
  return TryStrToInt(GetXMLAttrRawStr(e, name).trimmed(), i) ? i : 0;
}

double TInvBaseEARHelper::ReadDate(const TDOMNode& e, const QString& name) {
  long double d = 0;
  return ReadNumberText(GetXMLAttrRawStr(e, name), d) ? double(d) : 0.0;
}

// A zero or missing amount leaves the field as it is and returns false; the result tells whether
// the field was set.
bool TInvBaseEARHelper::GetAmount(const TDOMNode& e, const QString& name, TField* f) {
  const Currency c = ReadAmount(e, name);
  if (!f || c == Currency())
    return false;
  ForceFieldValue(f, QVariant::fromValue(c));
  return true;
}

// Day number 0 stands for no date, so the field then keeps its value.
void TInvBaseEARHelper::GetDate(const TDOMNode& e, const QString& name, TField* f) {
  const double d = ReadDate(e, name);
  if (f && d != 0)
    ForceFieldValue(f, QVariant(TDateTime(d)));
}

void TInvBaseEARHelper::SetKey(TField* f, int key) {
  if (f && key != 0)
    ForceFieldValue(f, key);
}

// The first argument must be a code field. If the fields were bound with keys_ set, a key would be
// returned as if it were a code. The result is 0 when there is neither a code nor a key that can
// be looked up.
int TInvBaseEARHelper::StockCodeOf(TField* code, TField* key) {
  if (code && !code->IsNull() && code->AsInteger() != 0)
    return code->AsInteger();
  int c = 0;
  return key && !key->IsNull() && key->AsInteger() != 0 && iearApp().GetStockCode(key->AsInteger(), c) ? c : 0;
}

QString TInvBaseEARHelper::CenterCodeOf(TField* code, TField* key) {
  return iearTextCode(code, key, [](int k, QString& c) { return iearApp().GetInvCenterCode(k, c); });
}

QString TInvBaseEARHelper::MatCodeOf(TField* code, TField* key) {
  return iearTextCode(code, key, [](int k, QString& c) {
    int level = 0, children = 0, isService = 0;
    QString name;
    return iearApp().GetMatInf(k, c, level, children, name, isService);
  });
}

// Writes the account, the five details and the references of the current row. The prefix p keeps a
// second voucher part apart within one element: with "Op" the account is OpAcc and the first
// detail OpDet1, so they do not collide with the line's own attributes.
void TInvBaseEARHelper::WriteVoucherLine(const TDOMNode& e, const TEARVoucherFields& f, const QString& p) {
  TAccCltApp& app = iearApp();
  const QString acc = iearTextCode(f.Acc, f.AccKey, [&](int k, QString& c) {
    int level = 0, children = 0, dept = 0;
    QString name;
    bool deptFree = false;
    return app.GetAccInf(k, c, level, children, dept, name, deptFree);
  });
  if (!acc.isEmpty())
    e.setAttribute(p + QStringLiteral("Acc"), acc);
  for (int i = 0; i < 5; ++i) {
    const QString det = iearTextCode(f.Det[i], f.DetKey[i], [&](int k, QString& c) {
      int level = 0, children = 0, dept = 0;
      QString name;
      bool deptFree = false;
      return app.GetDetInf(k, c, level, children, dept, name, deptFree);
    });
    if (!det.isEmpty())
      e.setAttribute(p + QStringLiteral("Det%1").arg(i + 1), det);
  }
  PutStrAttr(e, p + QStringLiteral("Desc"), f.Desc);
  PutStrAttr(e, p + QStringLiteral("ODesc"), f.ODesc);
  PutIntAttr(e, p + QStringLiteral("DueN"), f.DueNum);
  PutDate(e, p + QStringLiteral("DueD"), f.DueDate);
  PutIntAttr(e, p + QStringLiteral("RefN"), f.RefNum);
  PutDate(e, p + QStringLiteral("RefD"), f.RefDate);
  PutIntAttr(e, p + QStringLiteral("OtherN"), f.OtherNum);
  PutDate(e, p + QStringLiteral("OtherD"), f.OtherDate);
}

// The counterpart of WriteVoucherLine. The fields must be bound with keys, since Acc and Det
// receive what the Find functions return. An unknown code raises in the middle of the row, so the
// caller has to cancel the row it has open.
void TInvBaseEARHelper::ReadVoucherLine(const TDOMNode& e, const TEARVoucherFields& f, const QString& p) {
  const QString acc = GetXMLAttrRawStr(e, p + QStringLiteral("Acc"));
  if (!acc.isEmpty() && f.Acc)
    SetKey(f.Acc, FindAccKey(acc));
  for (int i = 0; i < 5; ++i) {
    const QString det = GetXMLAttrRawStr(e, p + QStringLiteral("Det%1").arg(i + 1));
    if (!det.isEmpty() && f.Det[i])
      SetKey(f.Det[i], FindDetKey(det));
  }
  GetStrAttr(e, p + QStringLiteral("Desc"), f.Desc);
  GetStrAttr(e, p + QStringLiteral("ODesc"), f.ODesc);
  SetIntField(f.DueNum, ReadInt(e, p + QStringLiteral("DueN")));
  GetDate(e, p + QStringLiteral("DueD"), f.DueDate);
  SetIntField(f.RefNum, ReadInt(e, p + QStringLiteral("RefN")));
  GetDate(e, p + QStringLiteral("RefD"), f.RefDate);
  SetIntField(f.OtherNum, ReadInt(e, p + QStringLiteral("OtherN")));
  GetDate(e, p + QStringLiteral("OtherD"), f.OtherDate);
}

// Starts a document with a bare root; the savers hang their lines and the header's attributes on
// it.
void TInvBaseEARHelper::newDocument() {
  doc_ = std::make_unique<TDOMDocument>();
  doc_->loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<%1/>").arg(iearName(SEARRoot)));
}

// Checks from cheap to costly: the size before parsing, then the root's name, the number of
// elements and the values. It raises on the first failure, before the import has touched a
// dataset.
void TInvBaseEARHelper::loadFile(const QString& fileName) {
  if (QFileInfo(fileName).size() > InvEARMaxFileSize)
    throw Exception(u(SInvEARFileTooLarge).arg(InvEARMaxFileSize / (1024 * 1024)));
  doc_ = std::make_unique<TDOMDocument>();
  Screen::SetCursor(crHourGlass);
  bool loaded = false;
  {
    // The inner block ends the hourglass straight after loading, also when load raises, so the
    // later error messages come up with the normal cursor.
    Finally cursor{[] { Screen::SetCursor(crDefault); }};
    loaded = doc_->load(fileName);
  }
  // A file that does not load leaves a null root and gets the same message as one with a foreign
  // root.
  const TDOMNode root = loaded ? doc_->documentElement() : TDOMNode();
  if (root.isNull() || !root.isElement(SEARRoot))
    throw Exception(u(SEARBadFile));
  // Every element at any depth counts: line elements are read wherever
  // they stand.
  int elements = 0;
  // Walks the tree with its own stack instead of recursion, so deeply nested elements cannot
  // exhaust the call stack. The root counts as one element.
  for (std::vector<TDOMNode> open{root}; !open.empty();) {
    const TDOMNode e = open.back();
    open.pop_back();
    if (++elements > InvEARMaxElements) {
      // The document is dropped before raising, so an oversized tree does not stay in memory with
      // the helper.
      doc_.reset();
      throw Exception(u(SInvEARTooManyElements).arg(InvEARMaxElements));
    }
    for (TDOMNode c = e.firstChild(); !c.isNull(); c = c.nextSibling())
      if (c.nodeType() == TDOMNodeType::Element)
        open.push_back(c);
  }
  iearCheckElement(root, 0);
  // The number in the message counts the root's child elements of each name from 1, not just the
  // sheet lines. With one _GOTrans first, a bad value in the first _InvTrans after it is reported
  // as element 2.
  int index = 0;
  for (TDOMNode c = root.firstChild(); !c.isNull(); c = c.nextSibling())
    if (c.nodeType() == TDOMNodeType::Element)
      iearCheckElement(c, ++index);
}

// An earlier form is released first, so at most one is held. Processing events lets the form paint
// before the long work starts.
void TInvBaseEARHelper::showWait(const QString& first) {
  freeWait();
  wait_ = ShowStoppableProgressForm(nullptr);
  wait_->lbl_Mes1->SetCaption(first);
  QApplication::processEvents();
}

// Clearing the pointer makes a second call harmless: the Finally of a run and then the destructor
// both come here.
void TInvBaseEARHelper::freeWait() {
  if (wait_)
    wait_->Free();
  wait_ = nullptr;
}

// The second line's panel stays hidden until its first text; then it is shown and the form is made
// taller once.
void TInvBaseEARHelper::setLine2(const QString& text) {
  if (!wait_)
    return;
  wait_->lbl_Mes2->SetCaption(text);
  if (!wait_->pnl_Mes2->Visible()) {
    wait_->pnl_Mes2->SetVisible(true);
    wait_->FitHeight();
  }
  QApplication::processEvents();
}

// The one place where the user's cancel is noticed, so a long loop has to call it for each row.
// Abort raises EAbort and the Finally guards on the way clean up. Rows that were already posted
// are not taken back here.
void TInvBaseEARHelper::step(int total, int done) {
  if (!wait_)
    return;
  if (wait_->Cancelled())
    Abort();
  wait_->SetProgress(total, done);
  QApplication::processEvents();
}

// ---- TInvArtEARHelper ----

TInvArtEARHelper::TInvArtEARHelper(TBaseInvArtCDSFrame* editor) : TInvBaseEARHelper(editor), editor_(editor) {}

void TInvArtEARHelper::BindTransFields(TDataSet* ds, TEARVoucherFields& f) { f.Bind(ds, keys_); }

// Binds the line fields once per run, by code or by key as keys_ says, so keys_ must be set before
// this call. A field the sheet lacks stays null.
void TInvArtEARHelper::BindInvTransFields() {
  TOrvaCDS* lines = editor_->InHandTransesCDS();
  fTransKind = iearField(lines, "itr_TransKind");
  fStock = iearField(lines, keys_ ? "itr_StockKey" : "itr_StockCode");
  fCenter = iearField(lines, keys_ ? "itr_InvCenterKey" : "itr_InvCenterCode");
  fMat = iearField(lines, keys_ ? "itr_MatKey" : "itr_MatCode");
  fBatch = iearField(lines, keys_ ? "itr_InvBatchKey" : "itr_InvBatchCode");
  fAmount = iearField(lines, "itr_Amount");
  fPrice = iearField(lines, "itr_Price");
  fMinorUnit = iearField(lines, "itr_MinorUnit");
  fMinorAmount = iearField(lines, "itr_MinorAmount");
  fOppKind = iearField(lines, "itr_OppKind");
  fEstimated = iearField(lines, "itr_EstimatedPrice");
  fSerialNum = iearField(lines, "itr_SerialNum");
  fMatSpec = iearField(lines, "itr_MatSpec");
  fOrder = iearField(lines, "itr_Order");
  BindTransFields(lines, lineFields_);
}

// ---- TInvArtEARSaver ----

void TInvArtEARSaver::Run(TBaseInvArtCDSFrame* editor) {
  // The right is demanded before a saver exists, so a refusal leaves nothing to clean up.
  iearApp().RequireRight(FacInvArtSaveEAR);
  TInvArtEARSaver saver(editor);
  saver.Save();
}

// The three extra fields are references to other records. Save just counts the lines that have
// them, because the file does not carry them.
void TInvArtEARSaver::BindInvTransFields() {
  TInvArtEARHelper::BindInvTransFields();
  TOrvaCDS* lines = editor_->InHandTransesCDS();
  fPreRef = iearField(lines, "itr_InvPreTransKey");
  fQrtRef = iearField(lines, "itr_InvQrtTransKey");
  fPriceRef = iearField(lines, "itr_PriceRefKey");
}

namespace {

int iearCount(TDataSet* ds) { return ds && ds->Active() ? ds->RecordCount() : 0; }

// Runs visit on every row of the dataset from its first, with its controls
// off unless the rows' nested datasets are read (they follow their row only
// with the controls on); the current row comes back afterwards, also on an
// abort.
void iearWalk(TDataSet* ds, const std::function<void()>& visit, bool nested = false) {
  // A closed, missing or empty dataset is left alone, so no bookmark is taken from a dataset
  // without a row.
  if (!ds || !ds->Active() || ds->IsEmpty())
    return;
  const auto mark = ds->GetBookmark();
  if (!nested)
    ds->DisableControls();
  // Runs on each way out, also when visit raises or the user cancels. The bookmark is tested first
  // because its row may no longer be there, and the controls come on again after the move.
  Finally back{[ds, mark, nested] {
    if (ds->BookmarkValid(mark))
      ds->GotoBookmark(mark);
    if (!nested)
      ds->EnableControls();
  }};
  for (ds->First(); !ds->Eof(); ds->Next())
    visit();
}

// Null and 0 both mean that no record is referenced.
bool iearSet(TField* f) { return f && !f->IsNull() && f->AsInteger() != 0; }

}  // namespace

// Builds the whole document in memory before anything is stored, so a cancel on the way leaves no
// file. With a file name it saves straight to it; without one SaveToFile takes over.
void TInvArtEARSaver::Save(const QString& fileName) {
  TOrvaCDS* lines = editor_->InHandTransesCDS();
  TClientDataSet* gen = editor_->GenOppTransCDS();
  TClientDataSet* free = editor_->FreeOppTransesCDS();
  // The total for the progress form. Dedicated counterparties and price parts are written inside
  // their line and not counted: 1 general row, 2 free lines and 10 sheet lines give 13 steps.
  RecordTotal = iearCount(lines) + iearCount(gen) + iearCount(free);
  if (RecordTotal == 0) {
    ShowMessageDlg(u(SInvEAREmptyArt), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  showWait(FormatV(u(SInvEARSaving), RecordTotal));
  Finally done{[this] { freeWait(); }};
  newDocument();
  const TDOMNode root = doc_->documentElement();
  int count = 0;
  // Binds the code fields. Keys belong to one database, while codes can be looked up again by the
  // importer.
  keys_ = false;
  TEARVoucherFields genFields, freeFields;
  if (iearCount(gen) > 0) {
    BindTransFields(gen, genFields);
    iearWalk(gen, [&] {
      TDOMNode e = doc_->createElement(QStringLiteral("_GOTrans"));
      WriteVoucherLine(e, genFields);
      root.appendChild(e);
      step(RecordTotal, ++count);
    });
  }
  if (iearCount(free) > 0) {
    BindTransFields(free, freeFields);
    TField* deb = iearField(free, "tr_Deb");
    TField* cre = iearField(free, "tr_Cre");
    iearWalk(free, [&] {
      TDOMNode e = doc_->createElement(iearName(SEARLine));
      WriteVoucherLine(e, freeFields);
      PutAmount(e, QStringLiteral("Deb"), deb);
      PutAmount(e, QStringLiteral("Cre"), cre);
      root.appendChild(e);
      step(RecordTotal, ++count);
    });
  }
  PreRefCount = QrtRefCount = PriceRefCount = 0;
  if (iearCount(lines) > 0) {
    BindInvTransFields();
    // The nested argument is true here because writeLine reads the dedicated counterparty and the
    // price parts of the current line, which follow the line just while the controls are on.
    iearWalk(
        lines,
        [&] {
          TDOMNode e = doc_->createElement(QStringLiteral("_InvTrans"));
          writeLine(e);
          root.appendChild(e);
          PreRefCount += iearSet(fPreRef) ? 1 : 0;
          QrtRefCount += iearSet(fQrtRef) ? 1 : 0;
          PriceRefCount += iearSet(fPriceRef) ? 1 : 0;
          step(RecordTotal, ++count);
        },
        true);
  }
  // Asks before the loss of references to requests, temporary receipts and prices. Nothing is
  // stored yet, so an answer other than Yes ends the run without a file.
  if (PreRefCount || QrtRefCount || PriceRefCount) {
    QString list;
    if (PreRefCount)
      list += FormatV(u(SInvEARRefPre), PreRefCount) + QLatin1Char('\r');
    if (QrtRefCount)
      list += FormatV(u(SInvEARRefQrt), QrtRefCount) + QLatin1Char('\r');
    if (PriceRefCount)
      list += FormatV(u(SInvEARRefPrice), PriceRefCount) + QLatin1Char('\r');
    // The progress form is out of the way while the question is open and comes back before the
    // answer is acted on.
    if (wait_)
      wait_->Hide();
    const int answer = ShowMessageDlg(FormatV(u(SInvEARRefsDropped), list), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo));
    if (wait_)
      wait_->Show();
    if (answer != mrYes)
      Abort();
  }
  // The header goes on last, once the user has agreed to the dropped references.
  writeHeader();
  if (!fileName.isEmpty()) {
    doc_->save(fileName);
    return;
  }
  SaveToFile();
}

void TInvArtEARSaver::writeHeader() {
  const TDOMNode root = doc_->documentElement();
  TOrvaCDS* head = editor_->DynCDS.get();
  TAccCltApp& app = iearApp();
  // Desc, ODesc and IC are escaped on the root and read back through GetXMLAttrStr or
  // GetServerStrAttr. The IC of a line is written as it is and read through GetXMLAttrRawStr.
  // Change writer and reader together.
  if (TField* desc = iearField(head, "art_Desc"); desc && !desc->AsString().isEmpty())
    root.setAttribute(QStringLiteral("Desc"), EscapeXMLText(desc->AsString()));
  if (TField* odesc = iearField(head, "art_OtherDesc"); odesc && !odesc->AsString().isEmpty())
    root.setAttribute(QStringLiteral("ODesc"), EscapeXMLText(odesc->AsString()));
  if (const int stockCode = StockCodeOf(iearField(head, "iart_StockCode"), iearField(head, "iart_StockKey"));
      stockCode != 0)
    root.setAttribute(QStringLiteral("Stock"), stockCode);
  const QString center = CenterCodeOf(iearField(head, "iart_InvCenterCode"), iearField(head, "iart_InvCenterKey"));
  if (!center.isEmpty())
    root.setAttribute(QStringLiteral("IC"), EscapeXMLText(center));
  // Written even when it is 0: ReadFile takes a missing Class as -1, an unknown class.
  root.setAttribute(QStringLiteral("Class"), editor_->InvArtParams().Class);
  PutIntAttr(root, QStringLiteral("RefN"), iearField(head, "art_RefNum"));
  PutIntAttr(root, QStringLiteral("IRefN"), iearField(head, "iart_RefNum"));
  PutIntAttr(root, QStringLiteral("IOtherN"), iearField(head, "iart_OtherNum"));
  auto intOf = [&](const char* n) {
    TField* f = iearField(head, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  TField* kindName = iearField(head, "iart_InvArtKindName");
  TField* deptName = iearField(head, "art_DeptName");
  TField* date = iearField(head, "iart_Date");
  // The general date steps in when the dataset has no iart_Date field, not when that field is
  // null; a null date gives an empty text in the note.
  if (!date)
    date = iearField(head, "art_Date");
  const int key = intOf("art_Key");
  // The arguments have to stay in the order of the placeholders in SInvEARNote. Missing numbers go
  // in as 0, and the base number is asked for just when the sheet has a key.
  const QString note = FormatV(
      u(SInvEARNote), kindName ? kindName->AsString() : GetInvArtClassCaption(editor_->InvArtParams().Class),
      date && !date->IsNull() ? SolarDateToStr(DateTimeToSolar(date->AsDateTime())) : QString(), intOf("iart_Series"),
      intOf("iart_Num"), intOf("art_Num"), deptName ? deptName->AsString() : u(SEARDeptWord), intOf("art_NumInDept"),
      key, key > 0 ? app.ArtKeyToBaseNum(key) : 0, intOf("art_Version"));
  app.WriteXMLFileHeader(root, note);
}

// Writes the current row of the lines dataset. The key fields are passed beside the bound code
// fields so that a line whose code field is empty can still be written through the look-up.
void TInvArtEARSaver::writeLine(const TDOMNode& e) {
  TAccCltApp& app = iearApp();
  TOrvaCDS* lines = editor_->InHandTransesCDS();
  PutIntAttr(e, QStringLiteral("TransKind"), fTransKind);
  if (const int stock = StockCodeOf(fStock, iearField(lines, "itr_StockKey")); stock != 0)
    e.setAttribute(QStringLiteral("Stock"), stock);
  if (const QString center = CenterCodeOf(fCenter, iearField(lines, "itr_InvCenterKey")); !center.isEmpty())
    e.setAttribute(QStringLiteral("IC"), center);
  if (const QString mat = MatCodeOf(fMat, iearField(lines, "itr_MatKey")); !mat.isEmpty())
    e.setAttribute(QStringLiteral("Mat"), mat);
  PutIntAttr(e, QStringLiteral("Batch"), fBatch);
  PutAmount(e, QStringLiteral("Amount"), fAmount);
  PutAmount(e, QStringLiteral("Price"), fPrice);
  // The field holds a unit number and the file gets the unit's code, which readLine turns back. A
  // minor amount without a unit is not written.
  if (fMinorUnit && !fMinorUnit->IsNull() && fMinorUnit->AsInteger() > 0) {
    e.setAttribute(QStringLiteral("MinorUnit"), app.GetUnitCode(fMinorUnit->AsInteger()));
    PutAmount(e, QStringLiteral("MinorAmount"), fMinorAmount);
  }
  PutIntAttr(e, QStringLiteral("OppKind"), fOppKind);
  PutIntAttr(e, QStringLiteral("Estimated"), fEstimated);
  PutStrAttr(e, QStringLiteral("SerialNum"), fSerialNum);
  PutStrAttr(e, QStringLiteral("MatSpec"), fMatSpec);
  PutStrAttr(e, QStringLiteral("Desc"), lineFields_.Desc);
  PutStrAttr(e, QStringLiteral("ODesc"), lineFields_.ODesc);
  PutIntAttr(e, QStringLiteral("DueN"), lineFields_.DueNum);
  PutDate(e, QStringLiteral("DueD"), lineFields_.DueDate);
  PutIntAttr(e, QStringLiteral("RefN"), lineFields_.RefNum);
  PutDate(e, QStringLiteral("RefD"), lineFields_.RefDate);
  PutIntAttr(e, QStringLiteral("OtherN"), lineFields_.OtherNum);
  PutDate(e, QStringLiteral("OtherD"), lineFields_.OtherDate);
  // Takes the first row of the line's dedicated counterparty and puts it in the same element under
  // the prefix Op, where readDedOpp looks for it.
  if (TClientDataSet* ded = editor_->DedOppTransCDS(); iearCount(ded) > 0) {
    TEARVoucherFields f;
    BindTransFields(ded, f);
    ded->First();
    WriteVoucherLine(e, f, QStringLiteral("Op"));
  }
  // Price parts exist for the receipt editor alone; for other editors the cast gives null.
  if (auto* rcv = dynamic_cast<TRcvInvArtCDSFrame*>(editor_))
    if (TClientDataSet* parts = rcv->InvTransPricePartsCDS(); iearCount(parts) > 0) {
      parts->First();
      // A stored line's parts row names it; a row of another line is not
      // this line's.
      TField* owner = iearField(parts, "itrpp_InvTransKey");
      TField* self = iearField(lines, "itr_Key");
      if (iearSet(owner) && iearSet(self) && owner->AsInteger() != self->AsInteger())
        return;
      // The attribute name is also the end of the field name, so Transport comes from
      // itrpp_Transport. readPriceParts uses the same five names.
      for (const char* n : {"Transport", "Release", "Custom", "Other", "Discount"})
        PutAmount(e, iearName(n), parts->FindField(QStringLiteral("itrpp_") + iearName(n)));
    }
}

// ---- TInvArtEARImporter ----

void TInvArtEARImporter::Run(TBaseInvArtCDSFrame* editor) {
  iearApp().RequireRight(FacInvArtImportEAR);
  TInvArtEARImporter importer(editor);
  importer.Import();
}

// Binds keys whatever keys_ says, because ReadVoucherLine stores the keys it has found.
void TInvArtEARImporter::BindTransFields(TDataSet* ds, TEARVoucherFields& f) { f.Bind(ds, true); }

void TInvArtEARImporter::BindInvTransFields() {
  // Must come before the base method, which picks code or key fields by this flag.
  keys_ = true;
  TInvArtEARHelper::BindInvTransFields();
}

// Loads the file and fills the counts and the default choices that the dialog shows. It changes
// nothing in the editor.
void TInvArtEARImporter::ReadFile(const QString& fileName) {
  FileName = fileName;
  loadFile(fileName);
  const TDOMNode root = doc_->documentElement();
  FileClass = HasXMLAttr(root, QStringLiteral("Class")) ? ReadInt(root, QStringLiteral("Class")) : -1;
  FileDesc = GetXMLAttrStr(root, QStringLiteral("Desc"));
  CrtTime = ReadDate(root, QStringLiteral("CrtTime"));
  InvTransCount = FreeTransCount = 0;
  HasGenOpp = false;
  for (TDOMNode c = root.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.isElement("_InvTrans"))
      ++InvTransCount;
    else if (c.isElement(SEARLine))
      ++FreeTransCount;
    else if (c.isElement("_GOTrans"))
      HasGenOpp = true;
  }
  // A file with header attributes and no rows is refused as empty.
  if (InvTransCount == 0 && FreeTransCount == 0 && !HasGenOpp)
    throw Exception(u(SInvEAREmptyFile));
  // The header stays out unless the user asks for it. The general counterparty comes in when the
  // file has one, and so do the free lines, except from a file of class 3 into a sheet of class 2.
  ImportHeader = false;
  ImportGenOpp = HasGenOpp;
  ImportFreeTranses = FreeTransCount > 0 && !(FileClass == 3 && editor_->InvArtParams().Class == 2);
}

// Cancelling the file dialog or the confirmation ends quietly with the editor unchanged. ReadFile
// has to run between the two, since the confirmation shows what it found.
void TInvArtEARImporter::Import(const QString& given) {
  QString fileName = given;
  if (fileName.isEmpty() && !ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open))
    return;
  ReadFile(fileName);
  if (!TConfirmImportVQEInvArtDlg::Execute(*this))
    return;
  showWait(editor_->mi_ImportVQEInvArt ? editor_->mi_ImportVQEInvArt->Caption() : u(SInvEARImportCaption));
  // Releases the progress form and the document on each way out, an error or a cancel included.
  Finally done{[this] {
    freeWait();
    doc_.reset();
  }};
  ImportParts();
}

namespace {

// Drops the row being edited without the editor's question.
void iearCancel(TDataSet* ds) {
  if (!ds || ds->State() == TDataSetState::dsBrowse)
    return;
  ds->DisableControls();
  Finally on{[ds] { ds->EnableControls(); }};
  ds->Cancel();
}

}  // namespace

// Runs one unit of the import. If it fails, the open row of ds is cancelled and the user is asked
// with the error's text: Yes returns false and the caller goes on with the next unit, while No
// ends the import through Abort.
bool TInvBaseEARHelper::guarded(const char* question, const std::function<void()>& run, TDataSet* ds) {
  try {
    run();
  } catch (const EAbort&) {
    // This branch must stand before the general one. Otherwise an abort would be caught as an
    // ordinary error and bring up the question instead of ending the import.
    iearCancel(ds);
    throw;
  } catch (const Exception& e) {
    iearCancel(ds);
    if (wait_)
      wait_->Hide();
    const bool goOn = ShowMessageDlg(FormatV(u(question), e.Message), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
    if (wait_)
      wait_->Show();
    if (!goOn)
      Abort();
    return false;
  }
  return true;
}

void TInvArtEARImporter::ImportParts() {
  // Set for the whole import and cleared on each way out. If it stayed set, the editor would go on
  // as if lines were still being copied.
  editor_->CopyingLines = true;
  Finally notCopying{[this] { editor_->CopyingLines = false; }};
  if (ImportHeader)
    readHeader();
  if (ImportGenOpp && HasGenOpp)
    readGenOpp();
  // The sheet lines have no choice of their own: they come in whenever the file has some.
  // FormCloseQuery relies on this.
  if (InvTransCount > 0)
    readLines();
  if (ImportFreeTranses && FreeTransCount > 0)
    readFreeLines();
}

void TInvArtEARImporter::readHeader() {
  setLine2(u(SInvEARReadingHeader));
  TOrvaCDS* head = editor_->DynCDS.get();
  const TDOMNode root = doc_->documentElement();
  guarded(
      SInvEARHeaderError,
      [&] {
        // A header that is already being edited or inserted stays in that state. The values are
        // posted together at the end, so an unknown stock or center drops the whole edit and not
        // just its own field.
        if (head->State() == TDataSetState::dsBrowse)
          head->Edit();
        GetServerStrAttr(root, QStringLiteral("Desc"), iearField(head, "art_Desc"));
        GetServerStrAttr(root, QStringLiteral("ODesc"), iearField(head, "art_OtherDesc"));
        if (const int stock = ReadInt(root, QStringLiteral("Stock")); stock != 0)
          SetKey(iearField(head, "iart_StockKey"), FindStockKey(stock));
        if (const QString ic = GetXMLAttrStr(root, QStringLiteral("IC")); !ic.isEmpty())
          SetKey(iearField(head, "iart_InvCenterKey"), FindCenterKey(ic));
        SetIntField(iearField(head, "art_RefNum"), ReadInt(root, QStringLiteral("RefN")));
        SetIntField(iearField(head, "iart_RefNum"), ReadInt(root, QStringLiteral("IRefN")));
        SetIntField(iearField(head, "iart_OtherNum"), ReadInt(root, QStringLiteral("IOtherN")));
        head->Post();
      },
      head);
}

void TInvArtEARImporter::readGenOpp() {
  setLine2(u(SInvEARReadingGenOpp));
  TClientDataSet* gen = editor_->GenOppTransCDS();
  if (!gen)
    return;
  TEARVoucherFields f;
  BindTransFields(gen, f);
  TDOMNode e;
  // Stops at the first _GOTrans; further ones are ignored, since the sheet holds one general
  // counterparty.
  for (TDOMNode c = doc_->documentElement().firstChild(); !c.isNull() && e.isNull(); c = c.nextSibling())
    if (c.isElement("_GOTrans"))
      e = c;
  guarded(
      SInvEARGenOppError,
      [&] {
        // An existing counterparty row is changed in place, so an account or detail that the file
        // does not give keeps its value there.
        if (gen->IsEmpty())
          gen->Insert();
        else
          gen->Edit();
        ReadVoucherLine(e, f);
        gen->Post();
      },
      gen);
}

// Works out which kinds this sheet takes, binds the key fields and then appends the file's lines
// after the existing ones, each in its own guarded run, so that one refused line does not cost the
// others.
void TInvArtEARImporter::readLines() {
  setLine2(FormatV(u(SInvEARReadingLines), InvTransCount));
  AcceptedKinds.clear();
  if (TDataSetDef* def = editor_->DetDSD)
    if (TDDField* kinds = def->FindField(QStringLiteral("itr_TransKind")))
      for (int i = 0; i < kinds->ValueList()->Count(); ++i) {
        // Entries of the pick list that are not numbers from 0 to 51 are passed over. If none is
        // left, the mask below decides.
        bool ok = false;
        const int k = kinds->ValueList()->Strings(i).toInt(&ok);
        if (ok && k >= 0 && k <= 51)
          AcceptedKinds.insert(k);
      }
  if (AcceptedKinds.isEmpty()) {
    // A class without a kind pick list takes the kinds its kind allows.
    const uint64_t allowed = editor_->InvArtParams().AllowedTransKinds();
    // Bit k of the mask stands for kind k: a mask of 5, bits 0 and 2, allows kinds 0 and 2.
    for (int k = 0; k <= 51; ++k)
      if (allowed & (uint64_t(1) << k))
        AcceptedKinds.insert(k);
  }
  BindInvTransFields();
  TOrvaCDS* lines = editor_->InHandTransesCDS();
  // The last row gives the starting order: after 3072 the new lines get 4096, 5120 and so on, and
  // in an empty sheet they begin at 1024.
  lines->Last();
  NextOrder = (lines->IsEmpty() || !fOrder || fOrder->IsNull() ? 0 : fOrder->AsInteger()) + 1024;
  int index = 0;
  // The controls stay on: the line's nested rows follow it only so.
  for (TDOMNode c = doc_->documentElement().firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (!c.isElement("_InvTrans"))
      continue;
    const int kind = ReadInt(c, QStringLiteral("TransKind"));
    // Lines of these three kinds are left out without a question. They do not reach step either,
    // so the progress can end below its total.
    if (kind == 43 || kind == 48 || kind == 51)
      continue;
    guarded(
        SInvEARLineError,
        [&] {
          lines->Append();
          ForceFieldValue(fOrder, NextOrder);
          readLine(c, kind);
          // The price parts post their line first.
          if (lines->State() != TDataSetState::dsBrowse)
            lines->Post();
          readDedOpp(c);
        },
        lines);
    // Moves on after a refused line too, which merely leaves a gap in the orders.
    NextOrder += 1024;
    step(InvTransCount, ++index);
  }
}

// Fills the appended line from its element; k is the kind as the file gives it. An unknown code or
// a refused kind raises, and the guarded call then cancels the line.
void TInvArtEARImporter::readLine(const TDOMNode& e, int k) {
  if (k < 0 || k > 51)
    throw Exception(FormatV(u(SInvEARUnknownKind), k));
  // Kinds 12 to 23 come in as 24 to 35 and kind 36 as 37; kind 14, for instance, becomes 26. The
  // tests below see the new number, so AcceptedKinds has to contain 26 and not 14.
  if (k >= 12 && k <= 23)
    k += 12;
  else if (k == 36)
    k = 37;
  if (!AcceptedKinds.contains(k))
    throw Exception(FormatV(u(SInvEARKindRefused), InvArtKindName(k, true)));
  ForceFieldValue(fTransKind, k);
  // A line of kind 37, also one that was 36 in the file, takes no stock from the file.
  if (k != 37)
    if (const int stock = ReadInt(e, QStringLiteral("Stock")); stock != 0)
      SetKey(fStock, FindStockKey(stock));
  if (const QString ic = GetXMLAttrRawStr(e, QStringLiteral("IC")); !ic.isEmpty())
    SetKey(fCenter, FindCenterKey(ic));
  if (const QString mat = GetXMLAttrRawStr(e, QStringLiteral("Mat")); !mat.isEmpty())
    SetKey(fMat, FindMatKey(mat));
  if (const int batch = ReadInt(e, QStringLiteral("Batch")); batch != 0)
    SetKey(fBatch, FindBatchKey(batch));
  GetAmount(e, QStringLiteral("Amount"), fAmount);
  // Judged by the changed kind: a line of kind 20 has become 32 and takes its price, while one of
  // kind 14 has become 26 and its price in the file is ignored.
  const bool priced = (k >= 0 && k <= 5) || (k >= 30 && k <= 35) || k == 37 || (k >= 39 && k <= 42) || k == 47;
  if (priced)
    GetAmount(e, QStringLiteral("Price"), fPrice);
  if (const int unit = ReadInt(e, QStringLiteral("MinorUnit")); unit > 0 && fMinorUnit) {
    // The file has the unit's code and the field needs its number. If the code is unknown, both
    // the unit and its minor amount are left out without an error.
    const int num = iearApp().GetUnitNumByCode(unit);
    if (num > 0) {
      ForceFieldValue(fMinorUnit, num);
      GetAmount(e, QStringLiteral("MinorAmount"), fMinorAmount);
    }
  }
  SetIntField(fOppKind, ReadInt(e, QStringLiteral("OppKind")));
  SetIntField(fEstimated, ReadInt(e, QStringLiteral("Estimated")));
  GetStrAttr(e, QStringLiteral("SerialNum"), fSerialNum);
  GetStrAttr(e, QStringLiteral("MatSpec"), fMatSpec);
  GetStrAttr(e, QStringLiteral("Desc"), lineFields_.Desc);
  GetStrAttr(e, QStringLiteral("ODesc"), lineFields_.ODesc);
  SetIntField(lineFields_.DueNum, ReadInt(e, QStringLiteral("DueN")));
  GetDate(e, QStringLiteral("DueD"), lineFields_.DueDate);
  SetIntField(lineFields_.RefNum, ReadInt(e, QStringLiteral("RefN")));
  GetDate(e, QStringLiteral("RefD"), lineFields_.RefDate);
  SetIntField(lineFields_.OtherNum, ReadInt(e, QStringLiteral("OtherN")));
  GetDate(e, QStringLiteral("OtherD"), lineFields_.OtherDate);
  // Has to stay last: inserting the price parts posts the line, so the line's own fields must be
  // filled by then.
  readPriceParts(e);
}

void TInvArtEARImporter::readDedOpp(const TDOMNode& e) {
  TClientDataSet* ded = editor_->DedOppTransCDS();
  // The Op attributes count just when the line's OppKind is 2 and an account is given; otherwise
  // the dedicated counterparty is left as it is.
  if (!ded || ReadInt(e, QStringLiteral("OppKind")) != 2 || GetXMLAttrRawStr(e, QStringLiteral("OpAcc")).isEmpty())
    return;
  TEARVoucherFields f;
  BindTransFields(ded, f);
  // The guarded call around the line cancels the lines dataset alone, so this row has to be
  // cancelled here before the error goes on. readPriceParts does the same for its row.
  try {
    if (ded->IsEmpty())
      ded->Insert();
    else
      ded->Edit();
    ReadVoucherLine(e, f, QStringLiteral("Op"));
    ded->Post();
  } catch (...) {
    iearCancel(ded);
    throw;
  }
}

void TInvArtEARImporter::readPriceParts(const TDOMNode& e) {
  auto* rcv = dynamic_cast<TRcvInvArtCDSFrame*>(editor_);
  if (!rcv)
    return;
  static const char* const names[] = {"Transport", "Release", "Custom", "Other", "Discount"};
  // A line with none of the five attributes gets no parts row. One is enough to insert a row, and
  // the amounts that are missing or zero leave their fields untouched.
  bool any = false;
  for (const char* n : names)
    any = any || HasXMLAttr(e, iearName(n));
  TClientDataSet* parts = rcv->InvTransPricePartsCDS();
  if (!any || !parts)
    return;
  try {
    parts->Insert();
    for (const char* n : names)
      GetAmount(e, iearName(n), parts->FindField(QStringLiteral("itrpp_") + iearName(n)));
    parts->Post();
  } catch (...) {
    iearCancel(parts);
    throw;
  }
}

void TInvArtEARImporter::readFreeLines() {
  setLine2(FormatV(u(SInvEARReadingFree), FreeTransCount));
  TClientDataSet* free = editor_->FreeOppTransesCDS();
  if (!free)
    return;
  TEARVoucherFields f;
  BindTransFields(free, f);
  TField* deb = iearField(free, "tr_Deb");
  TField* cre = iearField(free, "tr_Cre");
  TField* order = iearField(free, "tr_Order");
  free->Last();
  // Orders go on from the last free line as in readLines: after 2048 comes 3072, and an empty
  // dataset starts at 1024.
  int next = (free->IsEmpty() || !order || order->IsNull() ? 0 : order->AsInteger()) + 1024;
  int index = 0;
  for (TDOMNode c = doc_->documentElement().firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (!c.isElement(SEARLine))
      continue;
    guarded(
        SInvEARFreeError,
        [&] {
          // The row is appended, filled and posted within one guarded call, so an unknown account
          // drops this row and the user can go on with the next.
          free->Append();
          ReadVoucherLine(c, f);
          GetAmount(c, QStringLiteral("Deb"), deb);
          GetAmount(c, QStringLiteral("Cre"), cre);
          ForceFieldValue(order, next);
          free->Post();
        },
        free);
    next += 1024;
    step(FreeTransCount, ++index);
  }
}

// ---- TConfirmImportVQEInvArtDlg ----

QString InvEARFileTime(double crtTime) {
  // A file without a creation time reads as 0 and shows an empty label instead of the date of day
  // 0.
  if (crtTime == 0)
    return QString();
  return FormatSolarDateTime(QString::fromLatin1(SXMLPreviewDateFormat), DateTimeToSolar(TDateTime(crtTime)));
}

namespace {

// The last check box stands at 244 with the OK and Cancel buttons below it, so another row needs
// more height here.
constexpr int kIEARHeight = 330;

}  // namespace

// The caption stands at the right, as Persian text reads, and the value to its left. The value
// runs from 10 to the width less 180, which leaves a gap of 10 before the caption.
TLabel* InvEARDlgRow(TForm* f, const char* name, const char* caption, int top) {
  PlaceCaptioned<TLabel>(f, f, (QByteArray(name) + "_C").constData(), caption, InvEARDlgWidth - 170, top, 160);
  return PlaceControl<TLabel>(f, f, name, 10, top, InvEARDlgWidth - 190, 20);
}

TMemo* InvEARDlgDesc(TForm* f, int top) {
  PlaceCaptioned<TLabel>(f, f, "mem_Desc_C", "شرح عمومي برگه وارده: ", InvEARDlgWidth - 170, top, 160);
  TMemo* m = PlaceControl<TMemo>(f, f, "mem_Desc", 10, top, InvEARDlgWidth - 190, 56);
  m->SetReadOnly(true);
  return m;
}

// Lays out a confirmation with one check box on the form it is given and returns pointers to the
// controls that are to be filled or read. InvEARLinesConfirmShow fills them, so it has to be
// called after this.
TInvEARLinesConfirm InvEARLinesConfirmLayout(TForm* f, const char* caption, const char* message, const char* boxName) {
  constexpr int height = 270;
  SetDialogFrame(f, InvEARDlgWidth, height);
  f->SetPosition(poMainFormCenter);
  f->SetText(u(caption));
  PlaceCaptioned<TLabel>(f, f, "lbl_Mes", message, 10, 8, InvEARDlgWidth - 20);
  TInvEARLinesConfirm c;
  c.FileName = InvEARDlgRow(f, "lbl_FileName", "نام فايل حاوي برگه وارده: ", 34);
  c.CrtTime = InvEARDlgRow(f, "lbl_CrtTime", "زمان ايجاد فايل: ", 58);
  c.TransCount = InvEARDlgRow(f, "lbl_TransCount", "تعداد سطرها: ", 82);
  c.Desc = InvEARDlgDesc(f, 106);
  c.ImportInf =
      PlaceCaptioned<TCheckBox>(f, f, boxName, "مشخصات عمومي برگه فراخواني شوند", 10, 176, InvEARDlgWidth - 20);
  AddOkCancel(f, InvEARDlgWidth, height, c.OK, c.Cancel);
  return c;
}

void InvEARLinesConfirmShow(const TInvEARLinesConfirm& c, const QString& fileName, double crtTime, int lineCount,
                            const QString& fileDesc, bool importHeader) {
  c.FileName->SetCaption(fileName);
  c.CrtTime->SetCaption(InvEARFileTime(crtTime));
  c.TransCount->SetCaption(QString::number(lineCount));
  c.Desc->Lines()->SetText(fileDesc);
  c.ImportInf->SetChecked(importHeader);
}

void TConfirmImportVQEInvArtDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, InvEARDlgWidth, kIEARHeight);
  SetPosition(poMainFormCenter);
  SetText(u(SInvEARImportCaption));
  PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني برگه انبار وارده VQ با مشخصات زير:", 10, 8,
                         InvEARDlgWidth - 20);
  lbl_FileName = InvEARDlgRow(this, "lbl_FileName", "نام فايل حاوي برگه وارده: ", 34);
  lbl_CrtTime = InvEARDlgRow(this, "lbl_CrtTime", "زمان ايجاد فايل: ", 58);
  lbl_Class = InvEARDlgRow(this, "lbl_Class", "كلاس برگه: ", 82);
  lbl_TransCount = InvEARDlgRow(this, "lbl_TransCount", "تعداد سطرها: ", 106);
  mem_Desc = InvEARDlgDesc(this, 130);
  cb_ImportInvArtInf = PlaceCaptioned<TCheckBox>(this, this, "cb_ImportInvArtInf", "مشخصات عمومي برگه فراخواني شوند",
                                                 10, 196, InvEARDlgWidth - 20);
  cb_ImportGenOpp = PlaceCaptioned<TCheckBox>(this, this, "cb_ImportGenOpp", "طرف حساب عمومي فراخواني شود", 10, 220,
                                              InvEARDlgWidth - 20);
  cb_ImportFreeTranses = PlaceCaptioned<TCheckBox>(this, this, "cb_ImportFreeTranses", "طرف حسابهاي آزاد فراخواني شوند",
                                                   10, 244, InvEARDlgWidth - 20);
  AddOkCancel(this, InvEARDlgWidth, kIEARHeight, btn_OK, btn_Cancel);
  // Without this the form would close on OK even when nothing is selected to import.
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TConfirmImportVQEInvArtDlg::LoadFrom(const TInvArtEARImporter& im) {
  lbl_FileName->SetCaption(im.FileName);
  lbl_CrtTime->SetCaption(InvEARFileTime(im.CrtTime));
  // A negative class is the -1 that ReadFile sets for a file without one.
  lbl_Class->SetCaption(im.FileClass < 0 ? u(SInvEARClassUnknown) : GetInvArtClassCaption(im.FileClass));
  QString count = QString::number(im.InvTransCount);
  // The label grows with what the file has: 12 sheet lines and 3 free ones show as 12 and then 3
  // behind a plus sign.
  if (im.FreeTransCount > 0)
    count += FormatV(QStringLiteral(" + %d سطر آزاد"), im.FreeTransCount);
  if (im.HasGenOpp)
    count += QStringLiteral(" + طرف حساب عمومي");
  lbl_TransCount->SetCaption(count);
  mem_Desc->Lines()->SetText(im.FileDesc);
  cb_ImportInvArtInf->SetChecked(im.ImportHeader);
  // A part that the file lacks is shown unchecked and disabled, so the user cannot choose it.
  cb_ImportGenOpp->SetChecked(im.ImportGenOpp && im.HasGenOpp);
  cb_ImportGenOpp->SetEnabled(im.HasGenOpp);
  cb_ImportFreeTranses->SetChecked(im.ImportFreeTranses && im.FreeTransCount > 0);
  cb_ImportFreeTranses->SetEnabled(im.FreeTransCount > 0);
  // Kept for FormCloseQuery, which has no access to the importer.
  lineCount_ = im.InvTransCount;
}

void TConfirmImportVQEInvArtDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancelling closes without any check.
  if (ModalResult() != mrOk)
    return;
  // Sheet lines come in without a check box, so a file that has some may be accepted with all
  // boxes clear. Without lines at least one box has to be checked, or the dialog stays open.
  if (lineCount_ == 0 && !cb_ImportInvArtInf->Checked() && !cb_ImportGenOpp->Checked() &&
      !cb_ImportFreeTranses->Checked()) {
    ShowMessageDlg(u(SInvEARNoSelection), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

// The first function fills the dialog from the importer. The second writes the choices back into
// it, where ImportParts reads them.
bool TConfirmImportVQEInvArtDlg::Execute(TInvArtEARImporter& importer) {
  return RunDialog<TConfirmImportVQEInvArtDlg>([&](TConfirmImportVQEInvArtDlg* d) { d->LoadFrom(importer); },
                                               [&](TConfirmImportVQEInvArtDlg* d) {
                                                 importer.ImportHeader = d->cb_ImportInvArtInf->Checked();
                                                 importer.ImportGenOpp = d->cb_ImportGenOpp->Checked();
                                                 importer.ImportFreeTranses = d->cb_ImportFreeTranses->Checked();
                                               });
}
