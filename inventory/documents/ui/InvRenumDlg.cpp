#include "inventory/documents/ui/InvRenumDlg.h"

#include "client/VQParams.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/InvRenumRequests.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvRenumDlg, TForm, CreatableFactory<TInvRenumDlg>(), [](TClassBuilder<TInvRenumDlg>& b) {
  b.MemberField("lbl_Msg", &TInvRenumDlg::lbl_Msg);
  b.MemberField("lbl_Count", &TInvRenumDlg::lbl_Count);
  b.MemberField("edt_SeriesNum", &TInvRenumDlg::edt_SeriesNum);
  b.Method("FormCloseQuery", &TInvRenumDlg::FormCloseQuery);
})

namespace {

const char* const kRenumCaptions[] = {
    "شمارهگذاري مجدد برگههاي انبار",
    "شمارهگذاري مجدد برگههاي درخواست کالا",
    "شمارهگذاري مجدد برگههاي انجام خدمات",
    "شمارهگذاري مجدد برگههاي درخواست خدمات",
    "شمارهگذاري مجدد پيشفاكتورها يا قراردادها",
    "شمارهگذاري مجدد قراردادهاي الحاقي",
    "شمارهگذاري مجدد برگههاي فروش",
    "شمارهگذاري مجدد برگههاي رسيد موقت",
    "شمارهگذاري مجدد برگههاي هزينه",
};
constexpr int kRenumFamilies = int(sizeof(kRenumCaptions) / sizeof(kRenumCaptions[0]));
constexpr int kRenumWidth = 380, kRenumHeight = 150;

}  // namespace

QString InvRenumCaption(int family) {
  return family >= 0 && family < kRenumFamilies ? QString::fromUtf8(kRenumCaptions[family]) : QString();
}

void TInvRenumDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kRenumWidth, kRenumHeight);
  lbl_Msg = PlaceCaptioned<TLabel>(this, this, "lbl_Msg", SInvRenumMsg, 10, 10, kRenumWidth - 20);
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 38, kRenumWidth - 20, 20);
  lb_SeriesNum = PlaceCaptioned<TLabel>(this, this, "lb_SeriesNum", "شماره/سري شروع ", 250, 70, 120);
  edt_SeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_SeriesNum", 110, 68, 130, 24);
  edt_SeriesNum->SetBiDiMode(bdLeftToRight);
  edt_SeriesNum->SetDigitShape(dsFarsi);
  AddOkCancel(this, kRenumWidth, kRenumHeight, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

bool TInvRenumDlg::Prepare(int family, int count, int series, int num) {
  const QString caption = InvRenumCaption(family);
  if (caption.isEmpty())
    return false;
  SetCaption(caption);
  lbl_Count->SetCaption(FormatV(QString::fromUtf8(SInvRenumCount), count));
  edt_SeriesNum->SetText(TInvVQParams::FormatSeriesNum(series, num));
  return true;
}

void TInvRenumDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  int series = -1, num = 0;
  TOrvaVQParams::ParseSeriesNum(edt_SeriesNum->GetCode(), series, num);
  if (series < 0 || num < 1) {
    ShowMessageDlg(QString::fromUtf8(SInvRenumBadSeriesNum), mtError, MsgBtn(mbOK));
    CanClose = false;
    return;
  }
  Series = series;
  Num = num;
}

bool ExecInvRenumDlg(int family, int count, int& series, int& num) {
  if (InvRenumCaption(family).isEmpty())
    return false;
  return RunDialog<TInvRenumDlg>([&](TInvRenumDlg* d) { d->Prepare(family, count, series, num); },
                                 [&](TInvRenumDlg* d) {
                                   series = d->Series;
                                   num = d->Num;
                                 });
}

void RequestRenumberArts(int reqNo, const QString& keys, int num, int series) {
  Screen::SetCursor(crHourGlass);
  struct Restore {
    ~Restore() { Screen::SetCursor(crDefault); }
  } restore;
  ProcessMessages();
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Keys"), keys);
  root.setAttribute(QStringLiteral("Series"), series);
  root.setAttribute(QStringLiteral("Num"), num);
  app->SendRequest(reqNo, *doc);
}
