/*
 * Builds the main-salary filter controls of a report dialog and copies their state to and from
 * TWMainParams. The chosen runs have no control of their own: they live in MainLogKeys, which
 * SetParams and the chooser fill and SetMonth puts back to "AA". The chooser is one slot shared by
 * all frames, and the button's enabled state is read from it once, during construction, so it has
 * to be registered before a frame is built.
 */
#include "payroll/screens/ui/WMainParamsFrame.h"

#include "controls/ZfdCheckListBox.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

VIVUR_DEFINE_CLASS(TWMainParamsFrame, TFrame, nullptr, [](TClassBuilder<TWMainParamsFrame>& b) {
  b.Method("btn_MainLogsClick", &TWMainParamsFrame::btn_MainLogsClick);
})

namespace {

QString wmp(const char* s) { return QString::fromUtf8(s); }

// A static inside the function is constructed on first use, so a chooser can be registered even
// during the static initialisation of another source file.
TWMainLogsChooser& mainLogsChooserSlot() {
  static TWMainLogsChooser chooser;
  return chooser;
}

// The arrow that points from the runs' button to the states.
QImage wmpArrow() {
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  // The tip is at (2, 8) on the left; the head widens up to x = 9 and the shaft runs on to x = 14,
  // symmetrical about y = 8.
  p.drawPolygon(QPolygon(
      {QPoint(2, 8), QPoint(9, 2), QPoint(9, 6), QPoint(14, 6), QPoint(14, 10), QPoint(9, 10), QPoint(9, 14)}));
  return img;
}

}  // namespace

void SetWMainLogsChooser(TWMainLogsChooser chooser) { mainLogsChooserSlot() = std::move(chooser); }

TWMainParamsFrame::TWMainParamsFrame(TComponent* owner) : TFrame(owner) {}

void TWMainParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetName(QStringLiteral("WMainParamsFrame"));
  SetBiDiMode(bdRightToLeft);
  SetWidth(420);
  SetHeight(118);
  lbl_HasMainData = PlaceCaptioned<TLabel>(this, this, "lbl_HasMainData", "گزارش شامل", 340, 10, 72);
  cb_HasMainData = PlaceControl<TComboBox>(this, this, "cb_HasMainData", 110, 6, 226, 24);
  cb_HasMainData->SetStyle(csDropDownList);
  for (const char* item : {"تمام موارد", "فقط حقوقهای محاسبه شده", "فقط رکوردهای \"دارای\" اطلاعات حقوق"})
    cb_HasMainData->Items()->Add(wmp(item));
  cb_HasMainData->SetItemIndex(2);
  cb_HideBPedRecs = PlaceCaptioned<TCheckBox>(this, this, "cb_HideBPedRecs",
                                              "فقط رکوردهایی که هیچ سابقه معوقهای ندارند", 110, 36, 302);
  btn_MainLogs = PlaceCaptioned<TButton>(this, this, "btn_MainLogs", "انتخاب سوابق محاسبه و ثبت حقوق", 190, 66, 222);
  btn_MainLogs->SetHeight(26);
  img_Arrow = PlaceControl<TImage>(this, this, "img_Arrow", 168, 71, 16, 16);
  img_Arrow->Picture()->SetImage(wmpArrow());
  clb_HasArtCtrl = PlaceControl<TZfdCheckListBox>(this, this, "clb_HasArtCtrl", 10, 62, 150, 44);
  clb_HasArtCtrl->SetColumns(2);
  for (const char* item : {"سند شده", "سند نشده"})
    clb_HasArtCtrl->Items()->Add(wmp(item));
  // 3 sets bits 0 and 1, one for each item in the order added, so both voucher states start out
  // checked.
  clb_HasArtCtrl->SetCheckedBits(3);
  btn_MainLogs->OnClick = [this](TObject*) { btn_MainLogsClick(); };
  // The runs' chooser comes with the runs' list.
  btn_MainLogs->SetEnabled(bool(mainLogsChooserSlot()));
}

void TWMainParamsFrame::SetMonth(int month) {
  Month = month;
  // A new month forgets the runs chosen for the old one.
  MainLogKeys = QStringLiteral("AA");
}

void TWMainParamsFrame::btn_MainLogsClick() {
  const TWMainLogsChooser& choose = mainLogsChooserSlot();
  // The button is disabled without a chooser, but the method is public and also registered by
  // name, so it guards itself; calling an empty std::function would throw.
  if (!choose)
    return;
  // The chooser works on a copy, so a cancelled choice leaves MainLogKeys as it was even if the
  // text was altered. Passing Month twice makes a range of a single month.
  QString keys = MainLogKeys;
  if (choose(Month, Month, keys))
    MainLogKeys = keys;
}

void TWMainParamsFrame::Validate() { TWageVQParams::CheckStatesChecked(clb_HasArtCtrl); }

void TWMainParamsFrame::GetParams(TWMainParams& params) const {
  params.HasMainDataMode = cb_HasMainData->ItemIndex();
  params.MainLogKeys = MainLogKeys;
  params.HideBPedRecs = cb_HideBPedRecs->Checked();
  // Gives 0 to 3: the first state alone is 1, the second alone 2, both together 3.
  params.ArtStates = int(clb_HasArtCtrl->GetCheckedBits() & 3u);
}

// Month is not touched here. Since SetMonth resets MainLogKeys, a month notification that arrives
// after this call replaces the keys set here.
void TWMainParamsFrame::SetParams(const TWMainParams& params) {
  cb_HasMainData->SetItemIndex(params.HasMainDataMode);
  MainLogKeys = params.MainLogKeys;
  cb_HideBPedRecs->SetChecked(params.HideBPedRecs);
  clb_HasArtCtrl->SetCheckedBits(quint32(params.ArtStates) & 3u);
}
