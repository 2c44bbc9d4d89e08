/*
 * Builds a window around one memo, fills it with the given text and shows it modelessly.
 */
#include "client/ui/DfmViewForm.h"

// Q_INIT_RESOURCE must be expanded outside any namespace, hence a static function here.
static void initDfmViewFormResources() { Q_INIT_RESOURCE(clientforms); }

VIVUR_DEFINE_CLASS(TDfmViewForm, TForm, CreatableFactory<TDfmViewForm>(), [](TClassBuilder<TDfmViewForm>& b) {
  b.MemberField("mem_DFM", &TDfmViewForm::mem_DFM);
  b.Method("FormClose", &TDfmViewForm::FormClose);
})

QStringList TDfmViewForm::DfmResources() const {
  initDfmViewFormResources();
  return {DfmResourceText(QStringLiteral(":/clientforms/TDfmViewForm.dfm"))};
}

// Nobody owns the window, so closing has to free it.
void TDfmViewForm::FormClose(TObject*, TCloseAction& action) { action = caFree; }

TDfmViewForm* ShowDfmText(const QString& text) {
  auto* form = Create<TDfmViewForm>(nullptr);
  form->mem_DFM->SetText(text);
  form->Show();
  return form;
}
