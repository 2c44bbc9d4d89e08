/*
 * Sets the price of the marked incoming lines of a list, one server request per line. Run drives
 * it: Collect copies the acceptable rows into Lines, the dialog writes the mode and price into the
 * manager, PriceLine sends the requests, and the counters it raises become the closing summary.
 * The run works on the copied lines, so the dataset is not walked again while requests are going
 * out. While the wait window exists, a file-level pointer to it lets questions hide it first.
 */
#include "inventory/documents/ui/InvMultiTransPriceMngr.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "inventory/documents/MultiTransPriceRequests.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <set>

using namespace MultiTransPriceRequests;

namespace {

// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kMtpmEditLock = 3;
// The right-to-left mark before a name of either direction.
constexpr QChar kMtpmRLM(0x200F);

TAccCltApp& mtpmApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the multi-line pricing needs the application object"));
  return *a;
}

// The list's field, which the run needs.
TField* mtpmField(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }

// Null reads as 0, so in Collect a row with a null art_State passes the draft test.
int mtpmInt(TField* f) { return f->IsNull() ? 0 : f->AsInteger(); }

// The sheet's three lines of both questions.
QString mtpmSheetLines(const TMultiPriceLine& l) {
  return u8(SMultiPriceSheetSeriesNum).arg(l.Series).arg(l.Num) + QLatin1Char('\r') +
         u8(SMultiPriceSheetDate).arg(SolarDateText(l.Date)) + QLatin1Char('\r') +
         u8(SMultiPriceSheetArtNum).arg(l.ArtNumInDept).arg(l.ArtNum);
}

// The wait window of the run, freed with it.
struct TMtpmWait {
  TWaitForm* Form;
  explicit TMtpmWait(int total) : Form(ShowStoppableProgressForm(nullptr)) {
    Form->lbl_Mes1->SetCaption(u8(SMultiPriceWaitCaption).arg(total));
  }
  ~TMtpmWait() { Form->Free(); }
  TMtpmWait(const TMtpmWait&) = delete;
  TMtpmWait& operator=(const TMtpmWait&) = delete;
  // A question with the window hidden.
  int Ask(const QString& text, TMsgDlgButtons buttons) {
    Form->Hide();
    const int answer = ShowMessageDlg(text, mtConfirmation, buttons);
    Form->Show();
    return answer;
  }
};

// Set only while Run's loop works; otherwise mtpmAsk shows the question without a window to hide.
TMtpmWait* mtpmWait = nullptr;

int mtpmAsk(const QString& text, TMsgDlgButtons buttons) {
  return mtpmWait ? mtpmWait->Ask(text, buttons) : ShowMessageDlg(text, mtConfirmation, buttons);
}

}  // namespace

// ---- the manager ----

void TInvMultiTransPriceMngr::Collect() {
  MarkedCount = List->MarkedCount();
  if (MarkedCount == 0)
    throw Exception(u8(SMultiPriceNoMarked));
  TDataSet* ds = List->DynCDS.get();
  TField* state = mtpmField(ds, "art_State");
  TField* kind = mtpmField(ds, "itr_TransKind");
  TField* artKey = mtpmField(ds, "iart_ArtKey");
  TField* key = mtpmField(ds, "itr_Key");
  TField* mat = mtpmField(ds, "itr_MatKey");
  TField* artNum = mtpmField(ds, "art_Num");
  TField* artNumInDept = mtpmField(ds, "art_NumInDept");
  TField* date = mtpmField(ds, "art_Date");
  TField* series = mtpmField(ds, "iart_Series");
  TField* num = mtpmField(ds, "iart_Num");
  Lines.clear();
  // A set, so a goods item counts once: accepted lines with goods 5, 5 and 9 give AcceptedCount 3
  // but MatCount 2.
  std::set<int> goods;
  TBookmarkList* marks = List->dbg_List->SelectedRows();
  // The walk below moves the list's cursor. Both the normal and the throwing path go back to this
  // bookmark and enable the controls again, as the list would otherwise stay frozen on another
  // row.
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  try {
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Walking the dataset and testing for a mark puts Lines in the list's order, not the order
      // of marking.
      if (!marks->Contains(ds->GetBookmark()) || mtpmInt(state) != 0 || !MultiPriceKindAccepted(mtpmInt(kind)))
        continue;
      TMultiPriceLine l;
      l.Key = mtpmInt(key);
      l.ArtKey = mtpmInt(artKey);
      l.MatKey = mtpmInt(mat);
      l.ArtNum = mtpmInt(artNum);
      l.ArtNumInDept = mtpmInt(artNumInDept);
      l.Date = date->IsNull() ? 0 : date->AsDateTime();
      l.Series = mtpmInt(series);
      l.Num = mtpmInt(num);
      goods.insert(l.MatKey);
      Lines.push_back(l);
    }
  } catch (...) {
    ds->GotoBookmark(here);
    ds->EnableControls();
    throw;
  }
  ds->GotoBookmark(here);
  ds->EnableControls();
  AcceptedCount = int(Lines.size());
  MatCount = int(goods.size());
  if (Lines.empty())
    throw Exception(QString::fromUtf8(SMultiPriceNotAccepted));
}

QString TInvMultiTransPriceMngr::LockQuestion(const TMultiPriceLine& line, const QString& user,
                                              const QString& computer) {
  // The user and computer names are appended, not passed to arg, so a percent sign in them cannot
  // be taken for a placeholder.
  return u8(SMultiPriceLockedHead) + QStringLiteral("\r\r") + mtpmSheetLines(line) + QLatin1Char('\r') +
         u8(SMultiPriceUserName) + kMtpmRLM + user + QLatin1Char('\r') + u8(SMultiPriceComputerName) + kMtpmRLM +
         computer + QStringLiteral("\r\r") + u8(SMultiPriceLockedRetry) + QStringLiteral("\r\r") +
         u8(SMultiPriceLockedNo) + QLatin1Char('\r') + u8(SMultiPriceLockedCancel);
}

QString TInvMultiTransPriceMngr::ErrorQuestion(const TMultiPriceLine& line, const QString& error) {
  return u8(SMultiPriceErrorHead) + QStringLiteral("\r\r") + mtpmSheetLines(line) + QStringLiteral("\r\r") +
         u8(SMultiPriceErrorText).arg(error) + QStringLiteral("\r\r") + u8(SMultiPriceErrorGoOn);
}

bool TInvMultiTransPriceMngr::PriceLine(const TMultiPriceLine& line) {
  TAccCltApp& app = mtpmApp();
  // The lock is only tested here: the server refuses a sheet opened since.
  for (;;) {
    // Yes tests the lock again, as often as the user likes. No and Cancel both count the line as
    // locked, but No returns true and goes on to the next line, while Cancel returns false and
    // ends the run.
    QString user, computer;
    if (!app.IsActLocked(kMtpmEditLock, line.ArtKey, user, computer))
      break;
    const int answer = mtpmAsk(LockQuestion(line, user, computer), MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
    if (answer == mrYes)
      continue;
    ++Locked;
    return answer == mrNo;
  }
  try {
    auto doc = app.CreateRequestDoc();
    TDOMNode e = doc->documentElement();
    e.setAttribute(QStringLiteral("Kind"), QString::number(Kind));
    // Sent in both modes. In the normal price mode it is whatever the manager already held, since
    // the dialog then leaves Price alone.
    e.setAttribute(QStringLiteral("Price"), CurrToStr(Price));
    e.setAttribute(QStringLiteral("Key"), QString::number(line.Key));
    e.setAttribute(QStringLiteral("MatKey"), QString::number(line.MatKey));
    e.setAttribute(QStringLiteral("Frac"), QString::number(app.GetMainCurrFracCount()));
    app.SendRequest(MultiTransPriceReqNo, *doc);
    // SendRequest leaves the reply in the same document. A missing normal price arrives as an
    // attribute there, not as an exception, and so gets its own counter and no question.
    if (HasXMLAttr(doc->documentElement(), QString::fromLatin1(SMultiPriceNormErrAttr)))
      ++NoNormal;
    else
      ++Priced;
    return true;
  } catch (const EAbort&) {
    // An abort is not a failed line: it passes on to Run, which ends the loop quietly and still
    // shows the summary.
    throw;
  } catch (const Exception& e) {
    // A sheet another user opened after the test above: the server
    // refused it, and it counts as locked.
    QString user, computer;
    // Asks nothing this time: the line is counted as locked and the run goes on.
    if (app.IsActLocked(kMtpmEditLock, line.ArtKey, user, computer)) {
      ++Locked;
      return true;
    }
    // Counted before the question, so the summary includes this line even when the user answers No
    // and stops the run.
    ++Failed;
    return mtpmAsk(ErrorQuestion(line, e.Message), MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  }
}

QString TInvMultiTransPriceMngr::Summary() const {
  // Counters at zero add no part: Priced 3 and Locked 1 give two sentences with an empty line
  // between them.
  QStringList parts;
  if (Priced)
    parts << u8(SMultiPricePriced).arg(Priced);
  if (Locked)
    parts << u8(SMultiPriceLocked).arg(Locked);
  if (NoNormal)
    parts << u8(SMultiPriceNoNormal).arg(NoNormal);
  if (Failed)
    parts << u8(SMultiPriceFailed).arg(Failed);
  return parts.join(QStringLiteral("\r\r"));
}

void TInvMultiTransPriceMngr::Run() {
  Collect();
  // Cancelling here leaves the lines, the list and its marks as they were.
  if (!ExecMultiTransPriceDlg(*this))
    return;
  Priced = Locked = NoNormal = Failed = 0;
  {
    // The block ends the wait window before the list is refreshed and the summary shown. Locals
    // are destroyed in reverse order, so reset clears mtpmWait before wait frees the form and the
    // pointer never outlives it.
    TMtpmWait wait(AcceptedCount);
    mtpmWait = &wait;
    struct TReset {
      ~TReset() { mtpmWait = nullptr; }
    } reset;
    try {
      for (size_t i = 0; i < Lines.size(); ++i) {
        // Lets the click on the stop button be handled; without it Cancelled could not change
        // between lines. A stop takes effect before the next line, not in the middle of a request.
        ProcessMessages();
        if (wait.Form->Cancelled() || !PriceLine(Lines[i]))
          break;
        // Counts finished lines, so after index 2 of five lines it shows 3 of 5.
        wait.Form->SetProgress(AcceptedCount, int(i) + 1);
      }
    } catch (const EAbort&) {
      // The user stopped the run: what was priced stays.
    }
  }
  // When nothing was priced the marks stay, so the same lines can be tried again without marking
  // them anew.
  if (Priced > 0) {
    List->dbg_List->SelectedRows()->Clear();
    List->RefreshData(false);
  }
  const QString summary = Summary();
  // Empty when the run was stopped before the first line, and then no message appears.
  if (!summary.isEmpty())
    ShowMessageDlg(summary, mtInformation, MsgBtn(mbOK));
}

// ---- the dialog ----

VIVUR_DEFINE_CLASS(TInvMultiTransPriceDlg, TForm, CreatableFactory<TInvMultiTransPriceDlg>(),
                   [](TClassBuilder<TInvMultiTransPriceDlg>& b) {
                     b.Method("rb_ModeClick", &TInvMultiTransPriceDlg::rb_ModeClick);
                     b.Method("FormCloseQuery", &TInvMultiTransPriceDlg::FormCloseQuery);
                   })

void TInvMultiTransPriceDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 300;
  SetDialogFrame(this, width, height);
  SetCaption(u8(SMultiPriceDlgCaption));
  lbl_MarkedCount = PlaceControl<TLabel>(this, this, "lbl_MarkedCount", 10, 10, 440, 20);
  lbl_AcceptedCount = PlaceControl<TLabel>(this, this, "lbl_AcceptedCount", 10, 34, 440, 20);
  lbl_MatCount = PlaceControl<TLabel>(this, this, "lbl_MatCount", 10, 58, 440, 20);
  lbl_Note = PlaceCaptioned<TLabel>(this, this, "lbl_Note", SMultiPriceNote, 10, 86, 440);
  lbl_Note->SetHeight(48);
  lbl_Note->SetWordWrap(true);
  gb_Mode = PlaceControl<TGroupBox>(this, this, "gb_Mode", 10, 140, 440, 100);
  gb_Mode->SetCaption(u8(SMultiPriceModeGroup));
  rb_FixedPrice = PlaceCaptioned<TRadioButton>(this, gb_Mode, "rb_FixedPrice", SMultiPriceFixedMode, 230, 26, 200);
  edt_Price = PlaceControl<TZfdNumEdit>(this, gb_Mode, "edt_Price", 20, 24, 200, 24);
  edt_Price->SetCommaSep(true);
  // Bars negative prices only; a zero is caught by FormCloseQuery.
  edt_Price->SetAllowNegative(false);
  edt_Price->SetFracCount(4);
  rb_NormalPrice = PlaceCaptioned<TRadioButton>(this, gb_Mode, "rb_NormalPrice", SMultiPriceNormalMode, 230, 60, 200);
  for (TRadioButton* rb : {rb_FixedPrice, rb_NormalPrice})
    rb->OnClick = [this](TObject* s) { rb_ModeClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TInvMultiTransPriceDlg::Start(const TInvMultiTransPriceMngr& m) {
  lbl_MarkedCount->SetCaption(u8(SMultiPriceMarkedCount) + QString::number(m.MarkedCount));
  lbl_AcceptedCount->SetCaption(u8(SMultiPriceAcceptedCount) + QString::number(m.AcceptedCount));
  lbl_MatCount->SetCaption(u8(SMultiPriceMatCount) + QString::number(m.MatCount));
  (m.Kind == mpkNormalPrice ? rb_NormalPrice : rb_FixedPrice)->SetChecked(true);
  edt_Price->SetAsCurrency(m.Price);
  // Called directly so that the price box matches the mode at opening, whether or not SetChecked
  // raises a click.
  rb_ModeClick(nullptr);
}

void TInvMultiTransPriceDlg::rb_ModeClick(TObject*) { edt_Price->SetEnabled(rb_FixedPrice->Checked()); }

void TInvMultiTransPriceDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing by anything but OK skips the check, so an empty price cannot keep the user in the
  // dialog.
  if (ModalResult() != mrOk)
    return;
  // The exception raised inside is the check's way of refusing. A zero price is refused in the
  // fixed mode alone, as the normal mode does not use the box.
  CanClose = RunDialogCheck([this] {
    if (rb_FixedPrice->Checked() && edt_Price->GetAsCurrency().isZero())
      throw Exception(u8(SMultiPriceNoFixedPrice));
  });
}

bool ExecMultiTransPriceDlg(TInvMultiTransPriceMngr& m) {
  // The first function fills the dialog from the manager, the second reads the user's choices back
  // on acceptance.
  return RunDialog<TInvMultiTransPriceDlg>([&](TInvMultiTransPriceDlg* d) { d->Start(m); },
                                           [&](TInvMultiTransPriceDlg* d) {
                                             m.Kind = d->rb_NormalPrice->Checked() ? mpkNormalPrice : mpkFixedUnitPrice;
                                             if (m.Kind == mpkFixedUnitPrice)
                                               m.Price = d->edt_Price->GetAsCurrency();
                                           });
}

void RunMultiTransPrice(TInvTransListCDSFrame* list) {
  // The right is required before anything is collected or asked. The manager lives for this one
  // run, so its mode starts again as the fixed price each time.
  mtpmApp().RequireRight(FacMultiTransPrice);
  TInvMultiTransPriceMngr m(list);
  m.Run();
}

void RegisterInvMultiTransPrice() { SetInvTransMultiPricer(RunMultiTransPrice); }
