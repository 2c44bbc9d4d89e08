/*
 * Exports the amounts and prices of one warehouse's goods up to a date as an XML document. The
 * dialog edits the manager's warehouse, end date and note; Run then opens two queries, writes a
 * list from each, adds the header attributes to the root and saves the file. The queries split the
 * goods by price method: one sums movements per goods and batch, the other lists what is left of
 * individual incoming lines. Both lists share the counters total_ and done_, so the queries must
 * be open and counted before anything is written.
 */
#include "inventory/documents/ui/MatAmntPrcExpMngr.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TMatAmntPrcExpDlg, TForm, nullptr, [](TClassBuilder<TMatAmntPrcExpDlg>&) {})

namespace {

QString mapeText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& mapeApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the goods amounts export needs the application object"));
  return *a;
}

// The price corrections that follow a line (kinds 43, 48, 51): their value
// belongs to the line they correct, not to a movement of their own.
constexpr char kMapeEffectKinds[] = "43, 48, 51";
// With the corrections of incoming prices, of the opening stock and of
// estimated prices turned real (40, 41, 42).
constexpr char kMapeDiffKinds[] = "43, 48, 51, 40, 41, 42";

// Free statements answer a difference or a sum of amounts as a bare count
// of ten-thousandths unless the column is named an amount.
const QStringList& mapeAmountColumns() {
  static const QStringList columns{QStringLiteral("Amnt"), QStringLiteral("Prc")};
  return columns;
}

// Binds the three values in the order of the statement's question marks: start, end, warehouse.
// Both statements keep that order, and one that placed its marks differently would be filtered by
// the wrong values. AmountColumns is set before Open so that Amnt and Prc can be read as amounts
// in writeList.
void mapeOpen(TOrvaCDS& ds, const QString& sql, TDateTime start, TDateTime end, int stockKey) {
  ds.Close();
  ds.CommandText = sql;
  ds.AmountColumns = mapeAmountColumns();
  ds.Params().Clear();
  ds.Params().CreateParam(TFieldType::ftDateTime, QStringLiteral("P1")).Value = double(start);
  ds.Params().CreateParam(TFieldType::ftDateTime, QStringLiteral("P2")).Value = double(end);
  ds.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P3")).Value = stockKey;
  ds.Open();
}

}  // namespace

TMatAmntPrcExpMngr::TMatAmntPrcExpMngr() {
  // The writers append to documentElement, so an empty root has to exist before Run.
  ReloadDocument(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  nonSpDS_ = CreateRequestDataset();
  spDS_ = CreateRequestDataset();
}

TMatAmntPrcExpMngr::~TMatAmntPrcExpMngr() = default;

// A sum is a wider number than a column to PostgreSQL: the corrections'
// sum is cast back before it meets the signed-value function.
QString TMatAmntPrcExpMngr::NonSpDetMatsSQL() {
  // Correction lines are left out as rows and their sum is taken off the price of the line they
  // refer to: a line priced 100 with corrections of 10 enters the sum as 90. The outer joins keep
  // lines that have no batch or no correction, with coalesce turning the absent sum into 0. The <>
  // test on the price method leaves the specific goods to SpDetMatsSQL, so no goods item lands in
  // both lists.
  return QStringLiteral(
             "mat_Code, ib_Code, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as Amnt, "
             "sum(zsf_SignedPrice(itr_TransKind, itr_Price - coalesce(EffPrice, 0))) as Prc from _InvTranses inner "
             "join _Mats on itr_MatKey = mat_Key inner join _MatFinPats on mat_FinPatKey = mfp_Key left outer join "
             "_InvBatches on itr_InvBatchKey = ib_Key left outer join (select itr_DiffRefKey as EffKey, "
             "cast(sum(itr_Price) as bigint) as EffPrice from _InvTranses where itr_TransKind in (%1) group by "
             "itr_DiffRefKey) _ET "
             "on EffKey = itr_Key where not (itr_TransKind in (%1)) and (itr_Date >= ?) and (itr_Date <= ?) and "
             "(mfp_PriceMethod <> %2) and (itr_StockKey = ?) group by mat_Code, ib_Code order by mat_Code, ib_Code")
      .arg(QLatin1String(kMapeEffectKinds))
      .arg(MatPriceMethodSpecific);
}

QString TMatAmntPrcExpMngr::SpDetMatsSQL() {
  // A row is an incoming line less what later lines took from it. With amount 10 and price 1000,
  // uses of 4 worth 400 and price corrections of 50 leave 6 worth 550. A use is itself reduced by
  // the lines that refer to it through itr_DiffRefKey: 4 used with 1 so referred to counts as 3.
  // Lines that carry a reference of either sort are not rows of their own, and a line used up
  // entirely drops out through the > 0 test.
  return QStringLiteral(
             "mat_Code, ib_Code, itr_SerialNum, itr_Date, itr_Amount - coalesce(UsedAmnt, 0) as Amnt, itr_Price - "
             "coalesce(UsedPrice, 0) - coalesce(DiffPrice, 0) as Prc from _InvTranses inner join _Arts on "
             "itr_ArtKey = art_Key inner join _Mats on itr_MatKey = mat_Key inner join _MatFinPats on mat_FinPatKey "
             "= mfp_Key left outer join _InvBatches on itr_InvBatchKey = ib_Key left outer join (select "
             "itr_DiffRefKey as DiffKey, sum(itr_Price) as DiffPrice from _InvTranses where (itr_TransKind in (%1)) "
             "group by itr_DiffRefKey) _DT on DiffKey = itr_Key left outer join (select itr_PriceRefKey as UsedKey, "
             "sum(itr_Amount - coalesce(DiffUsedAmnt, 0)) as UsedAmnt, sum(itr_Price - coalesce(DiffUsedPrice, 0)) "
             "as UsedPrice from _InvTranses left outer join (select itr_DiffRefKey as DiffUsedKey, sum(itr_Amount) "
             "as DiffUsedAmnt, sum(itr_Price - coalesce(Diff2Price, 0)) as DiffUsedPrice from _InvTranses left "
             "outer join (select itr_DiffRefKey as Diff2Key, sum(itr_Price) as Diff2Price from _InvTranses where "
             "itr_TransKind in (%2) group by itr_DiffRefKey) _D2T on Diff2Key = itr_Key where (itr_DiffRefKey is "
             "not null) group by itr_DiffRefKey) _DUT on DiffUsedKey = itr_Key where (itr_PriceRefKey is not null) "
             "group by itr_PriceRefKey) _UT on UsedKey = itr_Key where (art_Date >= ?) and (art_Date <= ?) and "
             "(mfp_PriceMethod = %3) and (itr_StockKey = ?) and (itr_PriceRefKey is null) and (itr_DiffRefKey is "
             "null) and (itr_Amount - coalesce(UsedAmnt, 0) > 0) order by mat_Code, ib_Code, itr_SerialNum, "
             "itr_Date, art_Num, itr_Order, itr_Key")
      .arg(QLatin1String(kMapeDiffKinds), QLatin1String(kMapeEffectKinds))
      .arg(MatPriceMethodSpecific);
}

bool TMatAmntPrcExpMngr::Execute() {
  return RunDialog<TMatAmntPrcExpDlg>([this](TMatAmntPrcExpDlg* d) { d->LoadParams(*this); },
                                      [this](TMatAmntPrcExpDlg* d) { d->StoreParams(*this); });
}

void TMatAmntPrcExpMngr::PrepareQuery() {
  const TSysInf& inf = mapeApp().SysInf();
  // A zero EndDate stands for no date chosen, and the export then runs to the end of the fiscal
  // year.
  const TDateTime end = EndDate != 0 ? EndDate : inf.GetFiscalYearEnd();
  mapeOpen(*nonSpDS_, NonSpDetMatsSQL(), inf.CurFYStart, end, StockKey);
  mapeOpen(*spDS_, SpDetMatsSQL(), inf.CurFYStart, end, StockKey);
}

void TMatAmntPrcExpMngr::writeList(TOrvaCDS& ds, const char* listName, bool specific) {
  // An empty result adds no list element at all, rather than an empty one.
  if (ds.RecordCount() == 0)
    return;
  TDOMDocument& doc = Document();
  const TDOMNode root = doc.documentElement();
  const TDOMNode list = root.appendChild(doc.createElement(QString::fromLatin1(listName)));
  TField* code = ds.FieldByName(QStringLiteral("mat_Code"));
  TField* batch = ds.FieldByName(QStringLiteral("ib_Code"));
  TField* amount = ds.FieldByName(QStringLiteral("Amnt"));
  TField* price = ds.FieldByName(QStringLiteral("Prc"));
  // The serial number and the date are selected by the specific query alone, so these fields are
  // looked up just for that list and stay null for the other.
  TField* serial = specific ? ds.FieldByName(QStringLiteral("itr_SerialNum")) : nullptr;
  TField* date = specific ? ds.FieldByName(QStringLiteral("itr_Date")) : nullptr;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const TDOMNode e = list.appendChild(doc.createElement(QStringLiteral("_MatInh")));
    e.setAttribute(QStringLiteral("MatCode"), code->AsString());
    // The batch comes from an outer join and may be null; the attribute is then left out, as it is
    // for a code of 0 or below.
    if (!batch->IsNull() && batch->AsInteger() > 0)
      e.setAttribute(QStringLiteral("InvBatchCode"), batch->AsInteger());
    if (specific) {
      if (!serial->IsNull() && !serial->AsString().isEmpty())
        e.setAttribute(QStringLiteral("SerialNum"), EscapeXMLText(serial->AsString()));
      // The date is written as its plain day number, not as formatted text.
      e.setAttribute(QStringLiteral("ItrDate"), double(date->AsDateTime()));
    }
    e.setAttribute(QStringLiteral("Amount"), amount->IsNull() ? Currency() : amount->AsCurrency());
    e.setAttribute(QStringLiteral("Price"), price->IsNull() ? Currency() : price->AsCurrency());
    ++done_;
    // Progress moves on each fifth row, counted across both lists: with 7 rows in the first list,
    // the step at 10 falls on the third row of the second.
    if (done_ % 5 == 0)
      StepProgress(total_, done_);
  }
}

void TMatAmntPrcExpMngr::WriteNonSpDetMats() { writeList(*nonSpDS_, "_NonSpDetMats", false); }

void TMatAmntPrcExpMngr::WriteSpDetMats() { writeList(*spDS_, "_SpDetMats", true); }

void TMatAmntPrcExpMngr::WriteStockHeader() {
  int code = 0, detKey = 0;
  bool restricted = false;
  QString name;
  // The warehouse is looked up again by key, since the code and name written below come from here;
  // a failed lookup raises before any header attribute is set. The restricted flag and detKey are
  // received but play no part in the header.
  if (!RequireStocksDD().GetStockInfo(StockKey, code, restricted, name, detKey))
    throw Exception(mapeText(SMatAmntPrcExpStockGone));
  QString year = mapeApp().SysInf().CurFYText;
  if (EndDate != 0)
    year += mapeText(SMatAmntPrcExpUpTo).arg(SolarDateToStr(DateTimeToSolar(EndDate)));
  const TDOMNode root = Document().documentElement();
  WriteRootAttributes(total_);
  root.setAttribute(QStringLiteral("StockCode"), code);
  root.setAttribute(QStringLiteral("Desc"),
                    EscapeXMLText(mapeText(SMatAmntPrcExpDesc).arg(name).arg(code).arg(year).arg(total_)));
}

void TMatAmntPrcExpMngr::Run() {
  WaitForm = ShowStoppableProgressForm(nullptr);
  Screen::SetCursor(crHourGlass);
  // Built once the wait form exists, so closing the data sets, restoring the cursor and freeing
  // the form also happen when Abort or an exception leaves Run early.
  Finally end{[this] {
    nonSpDS_->Close();
    spDS_->Close();
    Screen::SetCursor(crDefault);
    WaitForm->Free();
    WaitForm = nullptr;
  }};
  done_ = 0;
  SetWaitMessage(mapeText(SMatAmntPrcExpReading), false, true);
  PrepareQuery();
  total_ = nonSpDS_->RecordCount() + spDS_->RecordCount();
  // Abort leaves before the writing steps, so an empty selection shows the message and saves no
  // file.
  if (total_ == 0) {
    ShowMessageDlg(mapeText(SMatAmntPrcExpNothing), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  SetWaitMessage(mapeText(SMatAmntPrcExpWriting).arg(total_), true, true);
  WriteNonSpDetMats();
  WriteSpDetMats();
  // The header may follow the lists because it only sets attributes on the root, and it needs the
  // final total_ for the description.
  WriteStockHeader();
  SaveExportFile();
}

// ---- the dialog ----

void TMatAmntPrcExpDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 420, height = 230;
  SetDialogFrame(this, width, height);
  SetPosition(poMainFormCenter);
  SetCaption(mapeText(SMatAmntPrcExpCaption));
  pc_Main = PlaceControl<TPageControl>(this, this, "pc_Main", 8, 8, width - 16, height - 56);
  ts_Range = AddPage(this, pc_Main, "ts_Range", "محدوده");
  // The page reads right to left: the captions stand at 290 and the controls they name to the left
  // of them.
  lbl_DateRange = PlaceCaptioned<TLabel>(this, ts_Range, "lbl_DateRange", "", 10, 12, 380);
  lbl_Stock = PlaceCaptioned<TLabel>(this, ts_Range, "lbl_Stock", "موجودي انبار", 290, 48, 100);
  cb_Stocks = PlaceControl<TComboBox>(this, ts_Range, "cb_Stocks", 10, 44, 270, 24);
  cb_Stocks->SetStyle(csDropDownList);
  lbl_EndDate = PlaceCaptioned<TLabel>(this, ts_Range, "lbl_EndDate", "موجودي در تاريخ", 290, 84, 100);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, ts_Range, "edt_EndDate", 160, 80, 120, 24);
  ts_Note = AddPage(this, pc_Main, "ts_Note", "يادداشت");
  mem_Note = MakeControl<TMemo>(this, ts_Note, QStringLiteral("mem_Note"));
  mem_Note->SetAlign(alClient);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TMatAmntPrcExpDlg::LoadParams(const TMatAmntPrcExpMngr& m) {
  lbl_DateRange->SetCaption(mapeText(SMatAmntPrcExpYearRange).arg(mapeApp().SysInf().CurFYText));
  RequireStocksDD().FillStockCombo(cb_Stocks, m.StockKey);
  // A zero date is shown as an empty edit, not as a calendar day, so an unset end date stays
  // recognisable to the user.
  if (m.EndDate != 0)
    edt_EndDate->SetDate(m.EndDate);
  else
    edt_EndDate->SetText(QString());
  mem_Note->SetText(m.Note);
}

void TMatAmntPrcExpDlg::StoreParams(TMatAmntPrcExpMngr& m) const {
  const int i = cb_Stocks->ItemIndex();
  // The warehouse key travels in the item's object pointer and is cast back to an integer here;
  // with nothing selected the key becomes 0.
  m.StockKey = i < 0 ? 0 : int(reinterpret_cast<intptr_t>(cb_Stocks->Items()->Objects(i)));
  m.EndDate = edt_EndDate->GetDate();
  m.Note = mem_Note->GetText();
}

// Returns the text of the first refusal, or an empty string when the input passes. An empty date
// is accepted, and both ends of the fiscal year count as inside. GetDate may raise on text that is
// no date, which FormCloseQuery catches.
QString TMatAmntPrcExpDlg::Validate() const {
  if (cb_Stocks->ItemIndex() < 0)
    return QString::fromUtf8(SStockNotSet);
  const TDateTime date = edt_EndDate->GetDate();
  const TSysInf& inf = mapeApp().SysInf();
  if (date != 0 && (date < inf.CurFYStart || date > inf.GetFiscalYearEnd()))
    return mapeText(SMatAmntPrcExpDateOutside);
  return QString();
}

void TMatAmntPrcExpDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Input is checked just when the dialog closes with OK; Cancel gets out whatever the controls
  // hold.
  if (ModalResult() != mrOk)
    return;
  QString refusal;
  try {
    refusal = Validate();
  } catch (const EConvertError& e) {
    // Unreadable date text becomes an ordinary refusal, so the dialog stays open with a message
    // instead of the exception leaving the handler.
    refusal = e.Message;
  }
  if (refusal.isEmpty())
    return;
  CanClose = false;
  ShowMessageDlg(refusal, mtError, MsgBtn(mbOK));
}

void RegisterMatAmntPrcExport() {
  // Registration hands over a factory, so no manager or request data set is created until the
  // factory is called.
  RegisterManagerCommand<TMatAmntPrcExpMngr>(QStringLiteral("mi_ExportMatsAmntPrc"),
                                             [] { return std::make_unique<TMatAmntPrcExpMngr>(); });
}
