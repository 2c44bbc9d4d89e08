/*
 * Runs a modal tree of a class's instances and returns the key of the chosen one.
 * SelectParentInstance creates the form, writes its labels, sets up the tree and preselects the
 * key it was given before showing it. While the form is open, TheTreeViewChange ties the OK button
 * to the selection.
 */
#include "client/ui/SelectParentInsDlg.h"

#include "platform/rtl/SysUtils.h"

static void initSelectParentFormResources() { Q_INIT_RESOURCE(clientforms); }

VIVUR_DEFINE_CLASS(TSelectParentInsDlg, TInstancesTreeBaseDlg, CreatableFactory<TSelectParentInsDlg>(),
                   [](TClassBuilder<TSelectParentInsDlg>& b) {
                     using D = TSelectParentInsDlg;
                     b.MemberField("pnl_Labels", &D::pnl_Labels);
                     b.MemberField("lbl_Msg", &D::lbl_Msg);
                     b.MemberField("lbl_Name", &D::lbl_Name);
                     b.MemberField("lbl_ParentName", &D::lbl_ParentName);
                     b.MemberField("pnl_Buttons", &D::pnl_Buttons);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Cancel", &D::btn_Cancel);
                     b.Method("TheTreeViewChange", &D::TheTreeViewChange);
                   })

QStringList TSelectParentInsDlg::DfmResources() const {
  initSelectParentFormResources();
  return TInstancesTreeBaseDlg::DfmResources() << DfmResourceText(QStringLiteral(":/clientforms/TSelectParentInsDlg.dfm"));
}

void TSelectParentInsDlg::TheTreeViewChange(TObject*, TTreeNode* node) { btn_OK->SetEnabled(node != nullptr); }

bool SelectParentInstance(const QString& insName, const QString& parentName, TImageList* images, int& parentKey,
                          const QString& kindTitle, const QString& className) {
  auto* dlg = Create<TSelectParentInsDlg>(nullptr);
  try {
    dlg->TheTreeView->SetImages(images);
    dlg->SetCaption(Format(QString::fromUtf8(SSelParentCaption), {kindTitle}));
    dlg->lbl_Msg->SetCaption(Format(QString::fromUtf8(SSelParentMsg), {kindTitle}));
    dlg->lbl_ParentName->SetCaption(Format(QString::fromUtf8(SSelParentParentName), {kindTitle, parentName}));
    dlg->lbl_Name->SetCaption(Format(QString::fromUtf8(SSelParentName), {kindTitle, insName}));
    dlg->SetUp(className, kindTitle, true);
    // The search needs the tree that SetUp prepared; when the key is not found the selection is
    // left alone.
    if (TInsNode* n = dlg->FindNodeByKey(parentKey))
      dlg->TheTreeView->SetSelected(n);
    bool chosen = false;
    // OK is not enough by itself: without a selected TInsNode the cast gives null, parentKey keeps
    // its value and the result is false.
    if (dlg->ShowModal() == mrOk)
      if (auto* n = dynamic_cast<TInsNode*>(dlg->TheTreeView->Selected())) {
        parentKey = n->InsKey;
        chosen = true;
      }
    dlg->Free();
    return chosen;
  } catch (...) {
    // The form has no owner, so it is freed here too before the exception goes on to the caller.
    dlg->Free();
    throw;
  }
}
