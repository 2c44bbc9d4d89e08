/*
 * Extends the base login dialog with one level combo per software kind and a hint panel below the
 * pages, all built in code after the base has made its own controls. ReadRequestLevels fills the
 * combos from a TRequestEval and WriteRequestLevels puts the choices back, the item index being
 * the level itself. In local mode the dialog returns mrOk without being shown, the database name
 * is fixed, and the levels written do not come from the combos.
 */
#include "ui/main/AccLoginForm.h"

#include "client/LocalSystemName.h"
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TAccLoginForm, TLoginForm, nullptr, [](TClassBuilder<TAccLoginForm>&) {})

namespace {

// The position is the software kind, shared with kLabelNames, lbl_SW and cb_SW; the arrays must
// keep the same order.
const char* const kComboNames[AccSWKindCount] = {"cb_Acc", "cb_CFC", "cb_Inv", "cb_Biz", "cb_Wage"};
const char* const kLabelNames[AccSWKindCount] = {"lbl_Acc", "lbl_CFC", "lbl_Inv", "lbl_Biz", "lbl_Wage"};
// The position is the level, 0 to 3, matching LevelSystemDefault and LevelDataEntry. Reordering
// the items would change what is requested.
const char* const kLevelItems[] = {"مطابق پيش فرض سيستم", "انجام نشود", "فقط براي اخذ گزارش", "براي ورود اطلاعات"};
// Local mode asks accounting for data entry and leaves the rest to the
// system's default.
constexpr unsigned char LevelDataEntry = 3;
constexpr unsigned char LevelSystemDefault = 0;

}  // namespace

TAccLoginForm::TAccLoginForm(TComponent* owner) : TLoginForm(owner) {}

void TAccLoginForm::AfterConstruction() {
  TLoginForm::AfterConstruction();
  cb_ReportOnly->SetVisible(false);
  gb_Options = new TGroupBox(this);
  gb_Options->SetName(QStringLiteral("gb_Options"));
  gb_Options->SetParent(sb_Options);
  gb_Options->SetCaption(QString::fromUtf8(" نحوه اتصال به "));
  gb_Options->SetBounds(10, 70, 390, 5 * 28 + 30);
  for (int k = 0; k < AccSWKindCount; ++k) {
    lbl_SW[k] = new TLabel(this);
    lbl_SW[k]->SetName(QString::fromLatin1(kLabelNames[k]));
    lbl_SW[k]->SetParent(gb_Options);
    lbl_SW[k]->SetBounds(250, 24 + 28 * k, 130, 20);
    // Without an application object the labels simply stay without a caption.
    if (TAccCltApp* app = AccCltApp())
      lbl_SW[k]->SetCaption(app->GetSWName(k));
    cb_SW[k] = new TComboBox(this);
    cb_SW[k]->SetName(QString::fromLatin1(kComboNames[k]));
    cb_SW[k]->SetParent(gb_Options);
    cb_SW[k]->SetStyle(csDropDownList);
    cb_SW[k]->SetBounds(10, 20 + 28 * k, 230, 24);
    for (const char* item : kLevelItems)
      cb_SW[k]->Items()->Add(QString::fromUtf8(item));
  }
  // The form grows before the panel goes below the pages: a panel outside
  // the client area would give the form scroll bars instead.
  const int hintTop = ClientHeight();
  // hintTop is the old lower edge; the 60 high panel starts there and leaves 6 below it.
  SetClientHeight(hintTop + 66);
  pnl_PeloHint = new TPanel(this);
  pnl_PeloHint->SetName(QStringLiteral("pnl_PeloHint"));
  pnl_PeloHint->SetParent(this);
  pnl_PeloHint->SetBounds(10, hintTop, ClientWidth() - 20, 60);
  lbl_PeloHint = new TLabel(this);
  lbl_PeloHint->SetName(QStringLiteral("lbl_PeloHint"));
  lbl_PeloHint->SetParent(pnl_PeloHint);
  lbl_PeloHint->SetAlign(alClient);
  lbl_PeloHint->SetWordWrap(true);
  lbl_PeloHint->SetAlignment(taCenter);
}

bool TAccLoginForm::localMode() const {
  TAccCltApp* app = AccCltApp();
  return app && app->IsLocalMode();
}

QString TAccLoginForm::GetDBName() {
  return localMode() ? QString::fromLatin1(LocalDatabaseName) : TLoginForm::GetDBName();
}

// In local mode the name passed in is ignored, so a remembered database cannot replace the local
// one.
void TAccLoginForm::SetDBName(const QString& name) {
  TLoginForm::SetDBName(localMode() ? QString::fromLatin1(LocalDatabaseName) : name);
}

void TAccLoginForm::ReadRequestLevels(TRequestEval* eval) {
  for (int k = 0; k < AccSWKindCount; ++k)
    cb_SW[k]->SetItemIndex(eval->GetSWInf(k).Level);
  lbl_PeloHint->SetCaption(QString::fromUtf8(edt_Server->Enabled() ? SPeloHintFirst : SPeloHintChangeDB));
}

void TAccLoginForm::WriteRequestLevels(TRequestEval* eval) {
  if (localMode()) {
    eval->SetSWLevel(0, LevelDataEntry);
    for (int k = 1; k < AccSWKindCount; ++k)
      eval->SetSWLevel(k, LevelSystemDefault);
    // Returns before the combos are read, since nobody has seen or set them in local mode.
    return;
  }
  for (int k = 0; k < AccSWKindCount; ++k) {
    // The index is -1 when nothing is selected; the level already in eval then stays.
    const int index = cb_SW[k]->ItemIndex();
    if (index >= 0 && index <= 3)
      eval->SetSWLevel(k, (unsigned char)index);
  }
}

TModalResult TAccLoginForm::ShowLoginModal() { return localMode() ? mrOk : TLoginForm::ShowLoginModal(); }
