#include "fileio/ui/WExpDlgs.h"

#include "client/ui/MessageDlg.h"
#include "fileio/ExpDefRoutines.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

enum : int { skNone = 0, skComma = 1, skTab = 2, skCustom = 3 };
constexpr int kMaxSeparator = 10;

}  // namespace

VIVUR_DEFINE_CLASS(TWExpTxtSepDlg, TForm, nullptr, [](TClassBuilder<TWExpTxtSepDlg>&) {})
VIVUR_DEFINE_CLASS(TSalesExpTableExistsDlg, TForm, nullptr, [](TClassBuilder<TSalesExpTableExistsDlg>&) {})

// ---- separator

void TWExpTxtSepDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 320, 230);
  SetCaption(u8("انتخاب جداکننده فيلدها"));
  rg_SepKind = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_SepKind"));
  rg_SepKind->SetBounds(10, 8, 300, 130);
  rg_SepKind->SetCaption(u8(" جداکننده فیلدها "));
  rg_SepKind->Items()->SetText(u8("بدون جداکننده\nجدا کننده \"کاما\"\nجداکننده \"Tab\"\nجداکننده دلخواه"));
  rg_SepKind->SetItemIndex(skNone);
  rg_SepKind->OnClick = [this](TObject*) { kindChanged(); };
  edt_SepText = MakeControl<TEdit>(this, this, QStringLiteral("edt_SepText"));
  edt_SepText->SetBounds(10, 146, 140, 24);
  edt_SepText->SetMaxLength(kMaxSeparator);
  AddOkCancel(this, 320, 230, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  kindChanged();
}

void TWExpTxtSepDlg::kindChanged() { edt_SepText->SetEnabled(rg_SepKind->ItemIndex() == skCustom); }

void TWExpTxtSepDlg::SetSeparator(const QString& separator) {
  int kind = skCustom;
  if (separator.isEmpty())
    kind = skNone;
  else if (separator == QLatin1String(","))
    kind = skComma;
  else if (separator == QLatin1String("\t"))
    kind = skTab;
  rg_SepKind->SetItemIndex(kind);
  edt_SepText->SetText(kind == skCustom ? separator : QString());
  kindChanged();
}

QString TWExpTxtSepDlg::Separator() const {
  switch (rg_SepKind->ItemIndex()) {
    case skComma: return QStringLiteral(",");
    case skTab: return QStringLiteral("\t");
    case skCustom: return edt_SepText->GetText().left(kMaxSeparator);
    default: return {};
  }
}

void TWExpTxtSepDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || rg_SepKind->ItemIndex() != skCustom || !edt_SepText->GetText().isEmpty())
    return;
  ShowMessageDlg(u8(SCustomSepMissing), mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool TWExpTxtSepDlg::Execute(QString& separator, QString& description) {
  return RunDialog<TWExpTxtSepDlg>([&](TWExpTxtSepDlg* d) { d->SetSeparator(separator); },
                                   [&](TWExpTxtSepDlg* d) {
                                     separator = d->Separator();
                                     description = ExpSeparatorDesc(separator);
                                   });
}

// ---- records already in the table

void TSalesExpTableExistsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 460, 230);
  SetCaption(u8("تایید"));
  lbl_TableExists = MakeControl<TLabel>(this, this, QStringLiteral("lbl_TableExists"));
  lbl_TableExists->SetBounds(10, 8, 440, 60);
  lbl_TableExists->SetWordWrap(true);
  rg_TableExists = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_TableExists"));
  rg_TableExists->SetBounds(10, 74, 440, 100);
  rg_TableExists->SetCaption(u8(" لطفا انتخاب کنید "));
  rg_TableExists->Items()->SetText(
      u8("رکوردهای جدید به انتهای رکوردهای قبلی افزوده شوند\n"
         "رکوردهای قبلی \"حذف\" شوند و رکوردهای جدید جایگزین شوند"));
  rg_TableExists->SetItemIndex(0);
  AddOkCancel(this, 460, 230, btn_OK, btn_Cancel);
}

bool TSalesExpTableExistsDlg::Execute(const QString& table, const QString& fileName, qint64 recordCount, bool& append) {
  return RunDialog<TSalesExpTableExistsDlg>(
      [&](TSalesExpTableExistsDlg* d) {
        d->lbl_TableExists->SetCaption(
            u8("جدول \"%1\" از فايل \"%2\" خالي نيست و حاوي %3 رکورد (سطر حاوي اطلاعات) ميباشد.")
                .arg(table, fileName)
                .arg(recordCount));
      },
      [&](TSalesExpTableExistsDlg* d) { append = d->rg_TableExists->ItemIndex() == 0; });
}
