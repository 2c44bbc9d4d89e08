#include "payroll/exchange/ui/WImpDefSelDlg.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/exchange/ui/WImpDefCDSFrame.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <QFileInfo>

VIVUR_DEFINE_CLASS(TWImpDefSelDlg, TForm, CreatableFactory<TWImpDefSelDlg>(), [](TClassBuilder<TWImpDefSelDlg>&) {})
VIVUR_DEFINE_CLASS(TWTRImpDefSelDlg, TWImpDefSelDlg, CreatableFactory<TWTRImpDefSelDlg>(),
                   [](TClassBuilder<TWTRImpDefSelDlg>&) {})

namespace {

QString wsd(const char* s) { return QString::fromUtf8(s); }

TOrvaCltApp& wsdApp() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  return *app;
}

}  // namespace

void TWImpDefSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 520, height = 330;
  SetDialogFrame(this, width, height);
  SetCaption(wsd("اصلاح اطلاعات با فراخوانی از فایل Text یا DBF"));
  lbl_Msg = PlaceControl<TLabel>(this, this, "lbl_Msg", 10, 10, width - 20, 120);
  lbl_Msg->SetWordWrap(true);
  lbl_ImpDef = PlaceCaptioned<TLabel>(this, this, "lbl_ImpDef", "روش فراخواني", 410, 146, 100);
  cb_ImpDef = PlaceControl<TComboBox>(this, this, "cb_ImpDef", 80, 144, 320, 24);
  cb_ImpDef->SetStyle(csDropDownList);
  cb_ImpDef->OnChange = [this](TObject*) { defChanged(); };
  btn_ImpDef = PlaceControl<TButton>(this, this, "btn_ImpDef", 44, 144, 30, 24);
  btn_ImpDef->SetCaption(QStringLiteral("..."));
  btn_ImpDef->OnClick = [this](TObject*) { ChooseDef(); };
  lbl_FilePath = PlaceCaptioned<TLabel>(this, this, "lbl_FilePath", "مسير و نام فايل", 410, 182, 100);
  edt_FilePath = PlaceControl<TEdit>(this, this, "edt_FilePath", 80, 180, 320, 24);
  btn_Browse = PlaceControl<TButton>(this, this, "btn_Browse", 44, 180, 30, 24);
  btn_Browse->SetCaption(QStringLiteral("..."));
  btn_Browse->OnClick = [this](TObject*) { Browse(); };
  msg_Preview = PlaceControl<TLabel>(this, this, "msg_Preview", 10, 214, width - 20, 36);
  msg_Preview->SetWordWrap(true);
  msg_Preview->SetCaption(wsd("در حالت پيشنمايش، تغييرات فقط در کاربرگ نمايش داده شده و ذخيره نميشوند."));
  cb_Preview = PlaceCaptioned<TCheckBox>(this, this, "cb_Preview", "فراخوانی فقط براي پيشنمايش تغييرات در کاربرگ", 10,
                                         254, width - 20);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, quint16& key, TShiftState shift) {
    // Ctrl+Enter browses, as the button beside the path does.
    if (key == 13 && shift == (1u << ssCtrl)) {
      key = 0;
      Browse();
    }
  };
  OnCloseQuery = [this](TObject*, bool& can) {
    if (ModalResult() == mrOk)
      can = RunDialogCheck([this] { CheckInput(); });
  };
}

void TWImpDefSelDlg::Prepare(int kind, bool rowsMarked, bool preview, const QString& path, int defKey) {
  kind_ = kind;
  lbl_Msg->SetCaption(wsd(SWImpSelMsg) + (rowsMarked ? wsd(SWImpSelMarkedNote) : QString()));
  cb_Preview->SetChecked(preview);
  edt_FilePath->SetText(path);
  LoadDefs(defKey);
}

void TWImpDefSelDlg::LoadDefs(int key) {
  // The class goes as a parameter: a definition kind never names SQL.
  TOrvaCltApp& app = wsdApp();
  const QString from = QStringLiteral(
      "ins_Key, ins_Name from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key where (cls_Name = "
      "?) ");
  if (transKind_ > 0)
    app.OpenReqSQL(from + QStringLiteral("and (ins_UserData = ?) order by ins_Order"),
                   {TWBaseImpDef::ClassNameOfKind(kind_), transKind_});
  else
    app.OpenReqSQL(from + QStringLiteral("order by ins_Order"), {TWBaseImpDef::ClassNameOfKind(kind_)});
  TOrvaCDS* ds = app.ReqCDS();
  keys_.clear();
  cb_ImpDef->Items()->Clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    keys_.push_back(ds->FieldByName(QStringLiteral("ins_Key"))->AsInteger());
    cb_ImpDef->Items()->Add(ds->FieldByName(QStringLiteral("ins_Name"))->AsString());
  }
  int at = keys_.empty() ? -1 : 0;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key)
      at = int(i);
  cb_ImpDef->SetItemIndex(at);
  defChanged();
}

int TWImpDefSelDlg::DefKey() const {
  const int i = cb_ImpDef->ItemIndex();
  return i >= 0 && i < int(keys_.size()) ? keys_[size_t(i)] : 0;
}

void TWImpDefSelDlg::defChanged() {
  const int key = DefKey();
  if (key <= 0)
    return;
  TWBaseImpDef* def = nullptr;
  switch (kind_) {
    case witFix: def = Create<TWFixImpDef>(nullptr); break;
    case witWR: def = Create<TWWRImpDef>(nullptr); break;
    case witBPWR: def = Create<TWBPWRImpDef>(nullptr); break;
    default: def = Create<TWTRImpDef>(nullptr); break;
  }
  struct Guard {
    TWBaseImpDef* d;
    ~Guard() { d->Free(); }
  } guard{def};
  def->LoadFromInstance(key);
  if (auto* tr = dynamic_cast<TWTRImpDef*>(def)) {
    hasDate_ = tr->HasDate;
    hasSeries_ = tr->HasSeries;
  }
  // The definition's sample file is only offered: a path the user typed
  // stays.
  const QString path = edt_FilePath->GetText();
  if (!def->LastFileName.isEmpty() && (path.isEmpty() || path == offered_))
    edt_FilePath->SetText(def->LastFileName);
  offered_ = def->LastFileName;
}

void TWImpDefSelDlg::ChooseDef() {
  int key = DefKey();
  if (TWImpDefCDSFrame::Select(kind_, transKind_, key))
    LoadDefs(key);
  else
    LoadDefs(DefKey());
}

void TWImpDefSelDlg::Browse() {
  auto* open = Create<TOpenDialog>(this);
  struct Guard {
    TOpenDialog* d;
    ~Guard() { d->Free(); }
  } guard{open};
  open->SetTitle(wsd("انتخاب يک فايل Text يا DBF"));
  open->SetFilter(QStringLiteral("Text Files (*.txt)|*.txt|DBF Files (*.dbf)|*.dbf|Any File|*.*"));
  open->SetFileName(edt_FilePath->GetText());
  if (open->Execute(this))
    edt_FilePath->SetText(open->FileName());
}

void TWImpDefSelDlg::CheckInput() const {
  const QString path = edt_FilePath->GetText().trimmed();
  if (path.isEmpty())
    throw Exception(wsd(SWImpSelNoPath));
  if (!QFileInfo(path).isFile())
    throw Exception(FormatV(wsd(SWImpSelNoFile), path));
  if (DefKey() <= 0)
    throw Exception(wsd(SWImpSelNoDef));
}

bool TWImpDefSelDlg::Execute(int kind, bool rowsMarked, bool& preview, QString& path, int& defKey) {
  return RunDialog<TWImpDefSelDlg>([&](TWImpDefSelDlg* d) { d->Prepare(kind, rowsMarked, preview, path, defKey); },
                                   [&](TWImpDefSelDlg* d) {
                                     defKey = d->DefKey();
                                     path = d->edt_FilePath->GetText().trimmed();
                                     preview = d->cb_Preview->Checked();
                                   });
}

// ---- TWTRImpDefSelDlg ----

void TWTRImpDefSelDlg::AfterConstruction() {
  TWImpDefSelDlg::AfterConstruction();
  SetCaption(wsd("افزودن رخدادهای جدید با فراخوانی از فایل Text یا DBF"));
  lbl_TRDate = PlaceCaptioned<TLabel>(this, this, "lbl_TRDate", "تاریخ رخدادها", 410, 100, 100);
  edt_TRDate = PlaceControl<TZfdDateEdit>(this, this, "edt_TRDate", 280, 98, 120, 24);
  lbl_TRSeries = PlaceCaptioned<TLabel>(this, this, "lbl_TRSeries", "سری رخدادها", 180, 100, 90);
  edt_TRSeries = PlaceControl<TEdit>(this, this, "edt_TRSeries", 80, 98, 90, 24);
  lbl_Msg->SetBounds(10, 10, Width() - 20, 80);
  OnCloseQuery = [this](TObject*, bool& can) {
    if (ModalResult() == mrOk)
      can = RunDialogCheck([this] { CheckTRInput(); });
  };
}

void TWTRImpDefSelDlg::PrepareTR(int transKind, int defKey, bool preview, const QString& path, TDateTime date,
                                 int series) {
  transKind_ = transKind;
  edt_TRDate->SetDate(date);
  edt_TRSeries->SetText(series != 0 ? QString::number(series) : QString());
  Prepare(witTrans, false, preview, path, defKey);
  lbl_Msg->SetCaption(wsd(SWTRImpSelMsg));
}

void TWTRImpDefSelDlg::defChanged() {
  TWImpDefSelDlg::defChanged();
  if (!edt_TRDate)
    return;
  lbl_TRDate->SetEnabled(!hasDate_);
  edt_TRDate->SetEnabled(!hasDate_);
  lbl_TRSeries->SetEnabled(!hasSeries_);
  edt_TRSeries->SetEnabled(!hasSeries_);
}

void TWTRImpDefSelDlg::CheckTRInput() const {
  CheckInput();
  if (!hasDate_ && edt_TRDate->GetDate() == 0)
    throw Exception(wsd(SWTRImpSelNoDate));
  if (!hasSeries_ && edt_TRSeries->GetText().trimmed().isEmpty() &&
      ShowMessageDlg(wsd(SWTRImpSelNoSeries), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

bool TWTRImpDefSelDlg::Execute(int transKind, int& defKey, bool& preview, QString& path, TDateTime& date, int& series) {
  return RunDialog<TWTRImpDefSelDlg>(
      [&](TWTRImpDefSelDlg* d) { d->PrepareTR(transKind, defKey, preview, path, date, series); },
      [&](TWTRImpDefSelDlg* d) {
        defKey = d->DefKey();
        path = d->edt_FilePath->GetText().trimmed();
        preview = d->cb_Preview->Checked();
        if (!d->hasDate_)
          date = d->edt_TRDate->GetDate();
        if (!d->hasSeries_)
          series = d->edt_TRSeries->GetText().trimmed().toInt();
      });
}
