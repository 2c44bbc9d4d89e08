/*
 * Writes the reconciliation's lists to XML files and reads statement lines back from such a file.
 * An exporter's Save builds the whole document in memory first, calling PrepareFields, then
 * WriteLine for each row, then WriteRootAttributes, and asks for a file name only after that. The
 * voucher and statement exporters share one line element and its attribute names, which are also
 * what ImportXMLStatement and ScanXMLDateRange look for; the third exporter writes voucher lines
 * in a form of its own. Values that are null, zero or empty are mostly left out of the file, and
 * the readers turn a missing attribute back into zero or an empty value.
 */
#include "treasury/reconciliation/ui/ReconXML.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/AccXMLPreviewDlg.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ReconParams.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

const char* const SReconXMLNoLines = "فهرست سطرها خالي است.";
const char* const SReconXMLCancelQuestion =
    "انصراف از تعيين نام فايل، به معني انصراف از ذخيره فايل صورتحساب XML ميباشد. آيا تاييد ميكنيد؟";
const char* const SReconXMLSaveError = "خطا حين ذخيره فايل صورتحساب XML\r\rمتن خطا: %s";
const char* const SReconXMLBadFile = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";
const char* const SReconXMLNoTranses = "فايل صورتحساب XML فاقد سطر است.";
const char* const SReconXMLLineError = "خطا حين فراخواني سطر صورتحساب\r\rپيغام خطا: %s\r\rتاييد فراخواني ساير سطرها؟";

namespace {

const char* const kXMLStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>";

// Throws when there is no application object, so callers can use the reference without a test.
TAccCltApp& rxApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

}  // namespace

// ---- attribute texts ----

QString ReconXMLDateText(TDateTime d) { return QString::number(double(d), 'g', 17); }

// Works on the scaled integer, so no digit passes through floating point and no locale can change
// the separator. A raw value of -12345 gives "-1.2345" and 500 gives "0.0500"; the padding to four
// digits keeps the latter from reading as 0.500. The magnitude is taken in unsigned arithmetic
// because the lowest int64 value has no positive counterpart.
QString ReconXMLMoneyText(Currency c) {
  const int64_t raw = c.raw();
  const uint64_t mag = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
  return QStringLiteral("%1%2.%3")
      .arg(raw < 0 ? QStringLiteral("-") : QString())
      .arg(mag / uint64_t(Currency::Scale))
      .arg(mag % uint64_t(Currency::Scale), 4, 10, QLatin1Char('0'));
}

// Plain C notation is tried first, which is what ReconXMLDateText writes; its 17 significant
// digits bring the same double back. A missing or blank attribute gives 0, which the callers take
// as no date. Text such as "inf" parses but is not finite, so it goes on to the fallback.
TDateTime ReconXMLDate(const TDOMNode& element, const QString& name) {
  const QString text = GetXMLAttrRawStr(element, name).trimmed();
  if (text.isEmpty())
    return 0;
  bool ok = false;
  const double d = QLocale::c().toDouble(text, &ok);
  if (ok && std::isfinite(d))
    return d;
  // A file written with the writer's own format settings.
  return GetXMLAttrFloat(element, name);
}

Currency ReconXMLMoney(const TDOMNode& element, const QString& name) {
  const QString text = GetXMLAttrRawStr(element, name).trimmed();
  if (text.isEmpty())
    return Currency();
  // Matches an optional minus, up to 15 whole digits and up to four decimals after a point. Other
  // forms, such as one with grouping commas, go to GetXMLAttrCurr below.
  static const QRegularExpression plain(QStringLiteral("^(-?)(\\d{1,15})(?:\\.(\\d{1,4}))?$"));
  const QRegularExpressionMatch m = plain.match(text);
  if (m.hasMatch()) {
    const int64_t units = m.captured(2).toLongLong();
    // The decimals are filled up on the right: "12.5" gives 12 and "5000", so raw 125000. Without
    // the filling, .5 would count as 0.0005. The sign is applied last because in "-0.05" the whole
    // part is 0 and cannot carry it.
    const int64_t frac = m.captured(3).leftJustified(4, QLatin1Char('0')).toLongLong();
    const int64_t raw = units * Currency::Scale + frac;
    return Currency::fromRaw(m.captured(1).isEmpty() ? raw : -raw);
  }
  return GetXMLAttrCurr(element, name);
}

// The four writers accept a null field, so a column the list lacks can be passed straight from
// FindField. They return whether the attribute was written; a null and an empty or zero value look
// alike in the file, both being absent.
bool WriteReconXMLText(const TDOMNode& element, const QString& name, TField* field) {
  if (!field || field->IsNull() || field->AsString().isEmpty())
    return false;
  element.setAttribute(name, field->AsString());
  return true;
}

bool WriteReconXMLInt(const TDOMNode& element, const QString& name, TField* field) {
  if (!field || field->IsNull() || field->AsInteger() == 0)
    return false;
  element.setAttribute(name, QString::number(field->AsInteger()));
  return true;
}

bool WriteReconXMLDate(const TDOMNode& element, const QString& name, TField* field) {
  if (!field || field->IsNull() || field->AsDateTime() == 0)
    return false;
  element.setAttribute(name, ReconXMLDateText(field->AsDateTime()));
  return true;
}

bool WriteReconXMLMoney(const TDOMNode& element, const QString& name, TField* field) {
  if (!field || field->IsNull() || field->AsCurrency().raw() == 0)
    return false;
  element.setAttribute(name, ReconXMLMoneyText(field->AsCurrency()));
  return true;
}

// ---- the save flow ----

namespace {

// The holder lives in a function so that it exists whenever it is first used. While it is empty,
// rxChooseFile shows the real dialog.
TBaseReconXMLExporter::TChooseFile& rxFileChooser() {
  static TBaseReconXMLExporter::TChooseFile choose;
  return choose;
}

bool rxChooseFile(QString& fileName) {
  if (rxFileChooser())
    return rxFileChooser()(fileName);
  return ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save, {}, [](const QString& f) { ShowAccXMLPreview(f); });
}

// The controls of the list stop while the rows are walked; the row under
// the cursor and the controls come back on every way out.
struct TRxWalk {
  TDataSet* ds;
  int rec;
  // The place is kept as a record number, which holds as long as the walk neither reorders the
  // rows nor adds or removes any.
  explicit TRxWalk(TDataSet* d) : ds(d), rec(d->RecNo()) { ds->DisableControls(); }
  ~TRxWalk() {
    // The row is set back before the controls are enabled, so the grid does not show the jump. An
    // empty list has no number in range and is left alone.
    if (rec >= 1 && rec <= ds->RecordCount())
      ds->SetRecNo(rec);
    ds->EnableControls();
  }
};

QString rxAccountText(const TReconParams& p) {
  QString text = QStringLiteral("%1  %2").arg(p.AccCode, p.AccName);
  if (p.DetKey > 0)
    text += QStringLiteral(" - تفصيلي %1  %2").arg(p.DetCode, p.DetName);
  return text;
}

}  // namespace

void TBaseReconXMLExporter::SetFileChooser(TChooseFile choose) { rxFileChooser() = std::move(choose); }

TBaseReconXMLExporter::TBaseReconXMLExporter(TMasterCDSFrame& frame, const TReconParams& params)
    : frame_(frame), params_(params) {}

TBaseReconXMLExporter::~TBaseReconXMLExporter() = default;

TDataSet* TBaseReconXMLExporter::LinesDataSet() { return frame_.DynCDS.get(); }

// Null when the list has no such column; the attribute writers then leave the attribute out.
TField* TBaseReconXMLExporter::optionalField(const char* name) {
  TDataSet* ds = LinesDataSet();
  return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
}

void TBaseReconXMLExporter::WriteRootAttributes(const TDOMNode& root) { rxApp().WriteXMLFileHeader(root, QString()); }

// Throws for a closed or empty list, so a document is not begun without rows. An edit in progress
// is settled before the walk, which would otherwise leave that row with First. Each call starts a
// new document in doc_.
void TBaseReconXMLExporter::Build() {
  TDataSet* ds = LinesDataSet();
  rowCount_ = ds && ds->Active() ? ds->RecordCount() : 0;
  if (rowCount_ == 0)
    throw Exception(u(SReconXMLNoLines));
  ds->CheckBrowseMode();
  doc_ = std::make_unique<TDOMDocument>();
  if (!doc_->loadXML(QString::fromLatin1(kXMLStart)))
    throw Exception(QStringLiteral("Sys Error: the statement XML start text does not parse"));
  const TDOMNode root = doc_->documentElement();
  // The columns are looked up once here, before the walk, and WriteLine relies on them.
  PrepareFields();
  {
    // The inner block ends the walk, and with it the hold on the controls, before the root's
    // attributes are written.
    TRxWalk walk(ds);
    rowNum_ = 1;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      WriteLine(root);
      // Counts the rows walked, not the elements written: a row that WriteLine leaves out still
      // takes a number.
      ++rowNum_;
    }
  }
  WriteRootAttributes(root);
}

// The document is built once, before the first question, so an empty list throws without a dialog
// and a retry writes the same content. Declining the file name asks for confirmation; "no" returns
// to the chooser. A failed write is reported and leads back there as well, with the last name
// still in fileName. The result is false only for a confirmed cancel.
bool TBaseReconXMLExporter::Save() {
  Build();
  QString fileName;
  for (;;) {
    if (!rxChooseFile(fileName)) {
      if (ShowMessageDlg(u(SReconXMLCancelQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
        return false;
      continue;
    }
    try {
      doc_->save(fileName);
      return true;
    } catch (const Exception& e) {
      ShowMessageDlg(FormatV(u(SReconXMLSaveError), e.message()), mtError, MsgBtn(mbOK));
    }
  }
}

// ---- voucher lines ----

TReconTransXMLExporter::TReconTransXMLExporter(TReconTransesCDSFrame& frame, const TReconParams& params)
    : TBaseReconXMLExporter(frame, params), numKind_(frame.FocusedNumKind()) {}

void TReconTransXMLExporter::PrepareFields() {
  static const char* const dates[3] = {"tr_DueDate", "tr_RefDate", "tr_OtherDate"};
  artDate_ = optionalField("art_Date");
  // The date has to belong to the same number kind as tr_FocusedNum, which WriteLine puts beside
  // it: kind 1 takes tr_RefDate. The kind was read from the list when the exporter was made, and
  // one outside 0 to 2 is brought to the nearer end.
  refDate_ = optionalField(dates[std::clamp(numKind_, 0, 2)]);
  desc_ = optionalField("tr_Desc");
  otherDesc_ = optionalField("tr_OtherDesc");
}

void TReconTransXMLExporter::WriteRootAttributes(const TDOMNode& root) {
  TBaseReconXMLExporter::WriteRootAttributes(root);
  const TReconParams& p = params_;
  root.setAttribute(QStringLiteral("Desc"), QStringLiteral("صورتحساب XML شامل رخدادهاي حساب ") + rxAccountText(p));
  root.setAttribute(QStringLiteral("Note"),
                    QStringLiteral("نوع تصفيه: %1\rمبتني بر %2\r%3\rمحدوده عمليات: %4\r%5")
                        .arg(rxApp().GetClearingKindName(p.ClearingKind), p.GetCurrencyText(),
                             TReconParams::GetClearStateText(p.TransClearState), p.PeriodText, p.DeptText));
}

// Uses the element and attribute names of the statement export, so ImportXMLStatement can read
// voucher lines as statement lines. Ord is the row's place in the list's present order, starting
// at 1, while the statement export writes its stored order number.
void TReconTransXMLExporter::WriteLine(const TDOMNode& root) {
  TDataSet* ds = LinesDataSet();
  TDOMNode e = doc_->createElement(QStringLiteral("_XTrans"));
  e.setAttribute(QStringLiteral("Ord"), QString::number(rowNum_));
  WriteReconXMLInt(e, QStringLiteral("Num"), ds->FindField(QStringLiteral("art_CalcNum")));
  WriteReconXMLDate(e, QStringLiteral("Date"), artDate_);
  WriteReconXMLInt(e, QStringLiteral("RNum"), ds->FindField(QStringLiteral("tr_FocusedNum")));
  WriteReconXMLDate(e, QStringLiteral("RDate"), refDate_);
  WriteReconXMLMoney(e, QStringLiteral("Deb"), ds->FindField(QStringLiteral("tr_EffDeb")));
  WriteReconXMLMoney(e, QStringLiteral("Cre"), ds->FindField(QStringLiteral("tr_EffCre")));
  WriteReconXMLText(e, QStringLiteral("Desc"), desc_);
  WriteReconXMLText(e, QStringLiteral("ODesc"), otherDesc_);
  // Chk appears only on cleared lines, so its absence means not cleared.
  if (TField* f = ds->FindField(QStringLiteral("tr_Checked")); f && f->AsBoolean())
    e.setAttribute(QStringLiteral("Chk"), QStringLiteral("1"));
  root.appendChild(e);
}

// ---- statement lines ----

TExtTransXMLExporter::TExtTransXMLExporter(TExtTransesCDSFrame& frame, const TReconParams& params)
    : TBaseReconXMLExporter(frame, params) {}

void TExtTransXMLExporter::PrepareFields() {
  desc_ = optionalField("etr_Desc");
  otherDesc_ = optionalField("etr_ODesc");
}

void TExtTransXMLExporter::WriteRootAttributes(const TDOMNode& root) {
  TBaseReconXMLExporter::WriteRootAttributes(root);
  root.setAttribute(QStringLiteral("Desc"),
                    QStringLiteral("سطرهاي صورتحساب XML متصل به حساب ") + rxAccountText(params_));
  root.setAttribute(QStringLiteral("Note"), QStringLiteral("مبتني بر ") + params_.GetCurrencyText());
}

void TExtTransXMLExporter::WriteLine(const TDOMNode& root) {
  TDataSet* ds = LinesDataSet();
  TDOMNode e = doc_->createElement(QStringLiteral("_XTrans"));
  WriteReconXMLInt(e, QStringLiteral("Ord"), ds->FindField(QStringLiteral("etr_OrderNum")));
  WriteReconXMLInt(e, QStringLiteral("Num"), ds->FindField(QStringLiteral("etr_Num")));
  WriteReconXMLDate(e, QStringLiteral("Date"), ds->FindField(QStringLiteral("etr_Date")));
  WriteReconXMLInt(e, QStringLiteral("RNum"), ds->FindField(QStringLiteral("etr_RefNum")));
  WriteReconXMLDate(e, QStringLiteral("RDate"), ds->FindField(QStringLiteral("etr_RefDate")));
  WriteReconXMLMoney(e, QStringLiteral("Deb"), ds->FindField(QStringLiteral("etr_Deb")));
  WriteReconXMLMoney(e, QStringLiteral("Cre"), ds->FindField(QStringLiteral("etr_Cre")));
  WriteReconXMLText(e, QStringLiteral("Desc"), desc_);
  WriteReconXMLText(e, QStringLiteral("ODesc"), otherDesc_);
  if (TField* f = ds->FindField(QStringLiteral("etr_Checked")); f && f->AsBoolean())
    e.setAttribute(QStringLiteral("Chk"), QStringLiteral("1"));
  root.appendChild(e);
}

// ---- incoming-voucher file ----

namespace {

// The voucher line's number and date attributes the statement line's own
// ("first") and referral ("second") ones go to, by the conversion item.
constexpr const char* kEarKinds[6][2] = {{"Due", "Other"}, {"Due", "Ref"}, {"Other", "Ref"},
                                         {"Other", "Due"}, {"Ref", "Due"}, {"Ref", "Other"}};

TEAROptionsQuestion& rxEarQuestion() {
  static TEAROptionsQuestion ask;
  return ask;
}

// An amount times the rate, rounded to four decimals.
Currency rxAtRate(Currency c, double rate) {
  // The raw value already counts ten-thousandths, so rounding it to a whole number is rounding to
  // four decimals: 1.0001 at rate 0.5 is 10001 * 0.5 = 5000.5, which becomes 5001, or 0.5001.
  // Halves go away from zero.
  return Currency::fromRaw(int64_t(std::llround((long double)c.raw() * (long double)rate)));
}

}  // namespace

void SetEAROptionsQuestion(TEAROptionsQuestion ask) { rxEarQuestion() = std::move(ask); }

TExtTransEARExporter::TExtTransEARExporter(TExtTransesCDSFrame& frame, const TReconParams& params,
                                           const TExtTransToEAROptions& options)
    : TBaseReconXMLExporter(frame, params), options_(options) {}

void TExtTransEARExporter::PrepareFields() {
  desc_ = optionalField("etr_Desc");
  otherDesc_ = optionalField("etr_ODesc");
}

void TExtTransEARExporter::WriteRootAttributes(const TDOMNode& root) {
  TBaseReconXMLExporter::WriteRootAttributes(root);
  // An empty option adds nothing and leaves untouched what the base call has put on the root.
  if (!options_.Desc.isEmpty())
    root.setAttribute(QStringLiteral("Desc"), options_.Desc);
  if (!options_.Note.isEmpty())
    root.setAttribute(QStringLiteral("Note"), options_.Note);
}

void TExtTransEARExporter::WriteLine(const TDOMNode& root) {
  TDataSet* ds = LinesDataSet();
  TField* checked = ds->FindField(QStringLiteral("etr_Checked"));
  const bool cleared = checked && checked->AsBoolean();
  // AppCtrl 0 takes the uncleared lines, 2 the cleared ones and other values take both. A list
  // without etr_Checked counts as uncleared throughout.
  if ((options_.AppCtrl == 0 && cleared) || (options_.AppCtrl == 2 && !cleared))
    return;
  TDOMNode e = doc_->createElement(QStringLiteral("_FTrans"));
  e.setAttribute(QStringLiteral("Acc"), params_.AccCode);
  // The detail code goes to one of Det1 to Det5, by the level chosen in the options.
  if (params_.DetKey > 0)
    e.setAttribute(QStringLiteral("Det%1").arg(std::clamp(options_.DetLevel, 1, 5)), params_.DetCode);
  const Currency deb = ds->FieldByName(QStringLiteral("etr_Deb"))->AsCurrency();
  const Currency cre = ds->FieldByName(QStringLiteral("etr_Cre"))->AsCurrency();
  Currency vDeb = deb, vCre = cre;
  // Deb and Cre are to be in the main currency. At rate 2 a debit of 250 becomes 500.0000. Without
  // a rate the side with an amount above zero gets 1 in its place, so the line still shows whether
  // it is a debit or a credit, and the real 250 is found in CurrAmount.
  if (!params_.MainCurr) {
    if (options_.Rate != 0) {
      vDeb = rxAtRate(deb, options_.Rate);
      vCre = rxAtRate(cre, options_.Rate);
    } else {
      vDeb = deb.raw() > 0 ? Currency::fromInt64(1) : Currency();
      vCre = cre.raw() > 0 ? Currency::fromInt64(1) : Currency();
    }
  }
  if (vDeb.raw() != 0)
    e.setAttribute(QStringLiteral("Deb"), ReconXMLMoneyText(vDeb));
  if (vCre.raw() != 0)
    e.setAttribute(QStringLiteral("Cre"), ReconXMLMoneyText(vCre));
  if (!params_.MainCurr) {
    // CurrAmount has no side of its own: it is the debit when there is one, otherwise the credit,
    // in the list's own currency before conversion. Deb or Cre tells the side.
    e.setAttribute(QStringLiteral("CurrAmount"), ReconXMLMoneyText(deb.raw() != 0 ? deb : cre));
    e.setAttribute(QStringLiteral("Curr"), QString::number(params_.CurrCode));
  }
  WriteReconXMLText(e, QStringLiteral("Desc"), desc_);
  WriteReconXMLText(e, QStringLiteral("ODesc"), otherDesc_);
  // The names are put together from the pair and a letter: with NumCnv 1 the pair is Due and Ref,
  // so etr_Num goes to DueN, etr_Date to DueD, etr_RefNum to RefN and etr_RefDate to RefD.
  const auto& kinds = kEarKinds[std::clamp(options_.NumCnv, 0, 5)];
  const QString first = QString::fromLatin1(kinds[0]), second = QString::fromLatin1(kinds[1]);
  WriteReconXMLInt(e, first + QLatin1Char('N'), ds->FindField(QStringLiteral("etr_Num")));
  WriteReconXMLDate(e, first + QLatin1Char('D'), ds->FindField(QStringLiteral("etr_Date")));
  WriteReconXMLInt(e, second + QLatin1Char('N'), ds->FindField(QStringLiteral("etr_RefNum")));
  WriteReconXMLDate(e, second + QLatin1Char('D'), ds->FindField(QStringLiteral("etr_RefDate")));
  root.appendChild(e);
}

// The application's current rate is put into the options before they are asked for, so the user
// starts from it and may change it. When the question is declined nothing has been built yet.
bool ExportEAR(TExtTransesCDSFrame& frame, const TReconParams& params) {
  TExtTransToEAROptions o;
  if (!params.MainCurr)
    o.Rate = rxApp().GetCurrRateToMain(params.CurrUnit);
  const bool hasDetail = params.DetKey > 0, otherCurr = !params.MainCurr;
  const bool ok = rxEarQuestion()
                      ? rxEarQuestion()(hasDetail, otherCurr, o)
                      : ExecuteExtTransToEARDlg(hasDetail, otherCurr, o, params.CurrName, rxApp().GetMainCurrName());
  if (!ok)
    return false;
  TExtTransEARExporter e(frame, params, o);
  return e.Save();
}

// ---- reading ----

namespace {

// The file's `_XTrans` elements (the root's name is not tested).
TDOMNodeList rxLines(TDOMDocument& doc, const QString& fileName) {
  // Only direct children of the root count as lines. A document without a root and one without
  // lines give different messages, so the result is not empty for the callers.
  doc.load(fileName);
  const TDOMNode root = doc.documentElement();
  if (root.isNull())
    throw Exception(u(SReconXMLBadFile));
  TDOMNodeList lines = root.childElements("_XTrans");
  if (lines.empty())
    throw Exception(u(SReconXMLNoTranses));
  return lines;
}

// A column the list lacks is passed over silently. An invalid QVariant is how the callers set
// null.
void rxSet(TDataSet* ds, const char* name, const QVariant& v) {
  if (TField* f = ds->FindField(QString::fromLatin1(name)))
    f->SetAsVariant(v);
}

}  // namespace

// Returns how many lines were posted. Lines without a date or outside the range are passed over
// without a message and not counted. The file is read before the list is touched, so an unreadable
// file changes nothing. Lines are posted one by one, and those already posted are not taken back
// here when a later one fails or the user stops.
int ImportXMLStatement(TExtTransesCDSFrame& frame, int batchKey, TDateTime start, TDateTime end,
                       const QString& fileName, bool reverse, int batchNum) {
  TDOMDocument doc;
  const TDOMNodeList lines = rxLines(doc, fileName);
  TDataSet* ds = frame.DynCDS.get();
  if (!ds->Active())
    frame.OpenData();
  TReconDD_DM& dm = RequireReconDD();
  dm.BeginImport();
  ds->DisableControls();
  // Ends the import and then frees the controls on each way out: the normal end, a stop by the
  // user and an exception passed on.
  struct Done {
    TReconDD_DM& dm;
    TDataSet* ds;
    ~Done() {
      dm.EndImport();
      ds->EnableControls();
    }
  } done{dm, ds};
  const bool hasDesc = ds->FindField(QStringLiteral("etr_Desc")), hasODesc = ds->FindField(QStringLiteral("etr_ODesc"));
  int stored = 0;
  for (const TDOMNode& n : lines) {
    const TDateTime date = ReconXMLDate(n, QStringLiteral("Date"));
    // Whole days are compared, so the time of day does not matter: with an end of 45000, a line at
    // 45000.75 still belongs to the range.
    if (date == 0 || int(date) < int(start) || int(date) > int(end))
      continue;
    try {
      ds->Append();
      rxSet(ds, "etr_BatchKey", batchKey);
      rxSet(ds, "eb_Num", batchNum);
      rxSet(ds, "etr_OrderNum", GetXMLAttrInt(n, QStringLiteral("Ord")));
      rxSet(ds, "etr_Num", GetXMLAttrInt(n, QStringLiteral("Num")));
      rxSet(ds, "etr_Date", double(date));
      const int refNum = GetXMLAttrInt(n, QStringLiteral("RNum"));
      // A reference number or date that is missing or zero is stored as null, not as 0.
      rxSet(ds, "etr_RefNum", refNum != 0 ? QVariant(refNum) : QVariant());
      const TDateTime refDate = ReconXMLDate(n, QStringLiteral("RDate"));
      rxSet(ds, "etr_RefDate", refDate != 0 ? QVariant(double(refDate)) : QVariant());
      const Currency deb = ReconXMLMoney(n, QStringLiteral("Deb")), cre = ReconXMLMoney(n, QStringLiteral("Cre"));
      // The amounts are required columns, unlike those set through rxSet: FieldByName throws when
      // one is missing. With reverse the sides change places, so Deb="100" is stored as a credit
      // of 100.
      ds->FieldByName(QStringLiteral("etr_Deb"))->SetAsCurrency(reverse ? cre : deb);
      ds->FieldByName(QStringLiteral("etr_Cre"))->SetAsCurrency(reverse ? deb : cre);
      if (hasDesc)
        rxSet(ds, "etr_Desc", GetXMLAttrStr(n, QStringLiteral("Desc")));
      if (hasODesc)
        rxSet(ds, "etr_ODesc", GetXMLAttrStr(n, QStringLiteral("ODesc")));
      // Set before Post, while the new row is still being edited.
      frame.SetLineChecked(GetXMLAttrBool(n, QStringLiteral("Chk")));
      ds->Post();
      ++stored;
    } catch (const EAbort&) {
      // A silent abort removes the half-made row and ends the import without a question. This
      // handler has to stand before the one for Exception, which would otherwise take the abort
      // too and ask about it.
      if (ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
      throw;
    } catch (const Exception& e) {
      // The unfinished row is dropped before the question, so that on "yes" the next Append starts
      // from a browsing list. On "no" the count so far is returned as a normal result.
      if (ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
      if (ShowMessageDlg(FormatV(u(SReconXMLLineError), e.message()), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
          mrYes)
        return stored;
    }
  }
  return stored;
}

// Both results stay 0 when no line has a usable date. With the dates 45010, 45003 and 45020, first
// goes from 45010 to 45003 and last ends at 45020.
void ScanXMLDateRange(TDateTime& first, TDateTime& last, const QString& fileName) {
  first = last = 0;
  TDOMDocument doc;
  for (const TDOMNode& n : rxLines(doc, fileName)) {
    const QString text = GetXMLAttrRawStr(n, QStringLiteral("Date")).trimmed();
    const TDateTime d = ReconXMLDate(n, QStringLiteral("Date"));
    // A line with no date text passes without a question, while text that yields 0 is shown to the
    // user. "No" raises a silent abort out of this function; "yes" goes on without the line.
    if (!text.isEmpty() && d == 0) {
      const QString why = QStringLiteral("'%1' is not a valid date").arg(text);
      if (ShowMessageDlg(FormatV(u(SReconXMLLineError), why), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        Abort();
      continue;
    }
    // Here 0 means that no date has been found yet. A line without a date leaves it at 0, and the
    // test for d above 0 below keeps such a line from pulling an established first date down.
    if (first == 0)
      first = d;
    if (d >= last)
      last = d;
    if (d > 0 && d <= first)
      first = d;
  }
}
