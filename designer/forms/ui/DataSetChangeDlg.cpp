/*
 * Asks one question with two radio answers, and lets a double click with two keys held leave
 * neither of them chosen.
 */
#include "designer/forms/ui/DataSetChangeDlg.h"

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QGuiApplication>

VIVUR_DEFINE_CLASS(TDataSetChangeDlg, TForm, nullptr, [](auto&) {})

TDataSetChangeDlg::TDataSetChangeDlg(TComponent* owner, const QString& question, const QString& deleteAll,
                                     const QString& clearFields)
    : TForm(owner) {
  SetDialogFrame(this, 420, 190);
  SetCaption(QString::fromUtf8("تاييد"));
  lbl_Question = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Question"));
  lbl_Question->SetWordWrap(true);
  lbl_Question->SetBounds(10, 8, 400, 54);
  lbl_Question->SetCaption(question);
  rg_Op = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_Op"));
  rg_Op->SetBounds(10, 66, 400, 70);
  rg_Op->Items()->Add(deleteAll);
  rg_Op->Items()->Add(clearFields);
  // Index 0 is the first item added, so the order of the two Add calls fixes what the caller reads
  // from rg_Op.
  rg_Op->SetItemIndex(0);
  AddOkCancel(this, 420, 190, btn_OK, btn_Cancel);
  OnDblClick = [this](TObject* s) { FormDblClick(s); };
}

void TDataSetChangeDlg::FormDblClick(TObject*) {
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  // ItemIndex -1 means no choice, so code that reads the answer must expect -1 as well as 0 and 1.
  if ((m & Qt::ControlModifier) && (m & Qt::AltModifier))
    rg_Op->SetItemIndex(-1);
}
