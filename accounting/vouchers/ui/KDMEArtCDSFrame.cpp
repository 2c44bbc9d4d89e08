/*
 * Shows the records of an exchange file as rows of an in-memory dataset, in a browsing frame
 * stripped of its editing and paging buttons. AfterConstruction takes the columns from the
 * streamed data module, creates the dataset and lays out header, grid and footer. LoadFile must
 * follow it, since it writes to those labels and fields. From then on each scroll of the dataset
 * refreshes the footer through showLineDesc. ShowKDMEArtPreview runs the whole sequence and frees
 * the frame.
 */
#include "accounting/vouchers/ui/KDMEArtCDSFrame.h"

#include "accounting/vouchers/ui/ArtKDMImport.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

#include <mutex>

// Resources initialise from the global namespace only.
static void initEArtResources() { Q_INIT_RESOURCE(vouchersdd); }

VIVUR_DEFINE_CLASS(TEArtDD_DM, TDataModule, CreatableFactory<TEArtDD_DM>(), [](TClassBuilder<TEArtDD_DM>& b) {
  b.MemberField("dd_KDMEAR", &TEArtDD_DM::dd_KDMEAR);
  b.MemberField("dsd_KDMEAR", &TEArtDD_DM::dsd_KDMEAR);
})

TEArtDD_DM::TEArtDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource is linked into the program and needs its explicit initialisation once per
  // process, however many of these modules are created.
  static std::once_flag once;
  std::call_once(once, initEArtResources);
}

QStringList TEArtDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/vouchersdd/TEArtDD_DM.dfm"))};
}

VIVUR_DEFINE_CLASS(TKDMEArtCDSFrame, TBaseCDSFrame, nullptr, [](TClassBuilder<TKDMEArtCDSFrame>&) {})

TKDMEArtCDSFrame::TKDMEArtCDSFrame(TComponent* owner) : TBaseCDSFrame(owner, nullptr, 0, nullptr, nullptr, 0) {}

TKDMEArtCDSFrame::~TKDMEArtCDSFrame() = default;

// lines_ is a member, so C++ destroys it before the base part of the frame, while the grid and the
// source are components the frame owns. Cutting the links here keeps them from reaching a dead
// dataset. The null tests cover a frame whose construction stopped early.
void TKDMEArtCDSFrame::BeforeDestruction() {
  // The grid and its source let go of the rows before the rows go.
  lines_.AfterScroll = nullptr;
  if (grd_Lines)
    grd_Lines->SetDataSource(nullptr);
  if (src_)
    src_->SetDataSet(nullptr);
  TBaseCDSFrame::BeforeDestruction();
}

void TKDMEArtCDSFrame::AfterConstruction() {
  TBaseCDSFrame::AfterConstruction();
  DM = Create<TEArtDD_DM>(this);
  for (int i = 0; i < DM->dsd_KDMEAR->Fields()->Count(); ++i)
    DM->dsd_KDMEAR->SetFieldUsed(i, true);
  DM->dsd_KDMEAR->BindToDataSet(&lines_, false);
  // The preview's dataset is a plain one, which the definition does not
  // hand its calculated fields: the row number is registered here.
  const QString order = QStringLiteral("ear_Order");
  lines_.GetCalcEventList()->Add(lines_.FieldByName(order), DM->dsd_KDMEAR->FindField(order));
  lines_.CreateDataSet();
  // The hook is set before lbl_LineDesc exists; showLineDesc returns early on the null label, so a
  // scroll in between does no harm.
  lines_.AfterScroll = [this](TDataSet*) { showLineDesc(); };
  // A preview: no editing, paging, refresh or print.
  for (TToolButton* b : {btn_ClearField, btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_View, btn_Refresh,
                         btn_CancelUpdates, btn_ApplyUpdates, btn_SaveAndNew, btn_Print, btn_Excel, btn_LastPage,
                         btn_NextPage, btn_PrevPage, btn_FirstPage, sep_Edit, sep_Page})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);

  pnl_Header = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Header"));
  pnl_Header->SetAlign(alTop);
  pnl_Header->SetHeight(70);
  lbl_FileName = PlaceControl<TLabel>(this, pnl_Header, "lbl_FileName", 10, 4, 500, 20);
  lbl_FileDate = PlaceControl<TLabel>(this, pnl_Header, "lbl_FileDate", 10, 24, 500, 20);
  lbl_ArtDesc = PlaceControl<TLabel>(this, pnl_Header, "lbl_ArtDesc", 10, 44, 500, 20);
  pnl_Footer = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Footer"));
  pnl_Footer->SetAlign(alBottom);
  pnl_Footer->SetHeight(24);
  lbl_LineDesc = PlaceControl<TLabel>(this, pnl_Footer, "lbl_LineDesc", 10, 2, 500, 20);
  src_ = Create<TDataSource>(this);
  src_->SetDataSet(&lines_);
  grd_Lines = MakeControl<TZfdDBGrid>(this, this, QStringLiteral("grd_Lines"));
  grd_Lines->SetAlign(alClient);
  grd_Lines->SetDataSource(src_);
}

void TKDMEArtCDSFrame::LoadFile(const QString& fileName, bool reverse) {
  lines_.ReadOnly = false;
  lines_.DisableControls();
  // Runs also when ReadEARFile raises, so the rows are read-only and the controls enabled again
  // either way. First comes before EnableControls so that the grid wakes up on the first row. The
  // direct call of showLineDesc sets the footer even when the file brought no rows.
  Finally done{[&] {
    lines_.First();
    lines_.ReadOnly = true;
    lines_.EnableControls();
    showLineDesc();
  }};
  lbl_FileName->SetCaption(FormatV(u(SKDMPreviewFileName), fileName));
  lbl_FileDate->SetCaption(FormatV(u(SKDMPreviewFileDate), EARFileDate(fileName)));
  TField* acc = lines_.FieldByName(QStringLiteral("ear_AccNum"));
  TField* cc = lines_.FieldByName(QStringLiteral("ear_CCNum"));
  TField* desc = lines_.FieldByName(QStringLiteral("ear_Desc"));
  TField* deb = lines_.FieldByName(QStringLiteral("ear_Deb"));
  TField* cre = lines_.FieldByName(QStringLiteral("ear_Cre"));
  ReadEARFile(
      fileName,
      [&](const TEARRecord& header, int) {
        lbl_ArtDesc->SetCaption(FormatV(u(SKDMArtDesc), EARDescText(header.Desc)));
      },
      // The row number is the order field's own.
      [&](const TEARRecord& r, int) {
        // A credit of 12345 hundredths becomes the raw value 1234500, which is 123.45, and goes to
        // ear_Cre, or to ear_Deb when reverse is set; a debit goes the opposite way. The field of
        // the other side is not set, nor is the cost centre for a code of 0 or below.
        lines_.Append();
        acc->SetAsString(QString::number(r.AccCode));
        if (r.CCCode > 0)
          cc->SetAsString(QString::number(r.CCCode));
        desc->SetAsString(EARDescText(r.Desc));
        // Hundredths to the money's ten-thousandths.
        const Currency amount = Currency::fromRaw(r.Amount * 100);
        (r.IsCredit() != reverse ? cre : deb)->SetAsCurrency(amount);
        lines_.Post();
      });
}

void TKDMEArtCDSFrame::showLineDesc() {
  if (!lbl_LineDesc)
    return;
  TField* desc = lines_.Active() ? lines_.FindField(QStringLiteral("ear_Desc")) : nullptr;
  lbl_LineDesc->SetCaption(u(SKDMPreviewLineDesc) + (desc && !lines_.IsEmpty() ? desc->AsString() : QString()));
}

void TKDMEArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Only a bare Esc closes the preview. The key is zeroed first so that it counts as handled; Esc
  // with a modifier goes on to the base frame.
  if (key == 27 && shift == 0) {
    key = 0;
    btn_CloseClick(nullptr);
    return;
  }
  TBaseCDSFrame::FrameKeyDown(key, shift);
}

void ShowKDMEArtPreview(bool reverse, const QString& fileName) {
  auto* frame = Create<TKDMEArtCDSFrame>(nullptr);
  // The frame has no owner, so it must be freed here, also when LoadFile raises on a bad file and
  // the preview is not shown.
  Finally done{[&] { frame->Free(); }};
  frame->LoadFile(fileName, reverse);
  frame->ShowModalFrame();
}
