/*
 * Fills the where-used window of one address-book entry. AfterConstruction moves the inherited
 * message and tree down and puts two label rows above them. FillUsage then runs two queries one
 * after the other on the application's shared request dataset: the first fills the labels, the
 * second the tree.
 */
#include "office/addressbook/ui/ABUsageDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TABUsageDlg, TBaseUsageDlg, CreatableFactory<TABUsageDlg>(), [](TClassBuilder<TABUsageDlg>&) {})

namespace {

// Images of the group and of a detail account in the usage tree.
enum : int { GroupImage = 0, DetImage = 1 };

}  // namespace

void TABUsageDlg::AfterConstruction() {
  // The base goes first, since the lines below already move its message and tree.
  TBaseUsageDlg::AfterConstruction();
  SetCaption(QString::fromUtf8(SABUsageTitle));
  msg_Usage->SetCaption(QString::fromUtf8("در موارد زير بكار رفته است"));
  // The two lines of the entry above the tree.
  msg_Usage->SetTop(56);
  trv_Usage->SetTop(78);
  trv_Usage->SetHeight(236);
  lbl_SurnameFirm = PlaceCaptioned<TLabel>(this, this, "lbl_SurnameFirm", "نام خانوادگي يا نام شركت: ", 8, 8, 150);
  lbl_SurnameFirmValue = PlaceControl<TLabel>(this, this, "lbl_SurnameFirmValue", 160, 8, 252, 20);
  lbl_Name = PlaceCaptioned<TLabel>(this, this, "lbl_Name", "نام: ", 8, 30, 150);
  lbl_NameValue = PlaceControl<TLabel>(this, this, "lbl_NameValue", 160, 30, 252, 20);
}

void TABUsageDlg::FillUsage(int key) {
  // Set before the queries, because OpenUsageQuery is not handed the key.
  UsageKey = key;
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application object"));
  TOrvaCDS* ds = app->ReqCDS();
  ds->Close();
  ds->CommandText = QStringLiteral("ab_SurnameFirm, ab_Name from _AddressBook where ab_Key = ?");
  OpenUsageQuery();
  // An entry that is not found leaves both name labels empty, and the tree is still filled.
  if (!ds->IsEmpty()) {
    ds->First();
    lbl_SurnameFirmValue->SetCaption(ds->Fields()[0]->AsString());
    lbl_NameValue->SetCaption(ds->Fields()[1]->AsString());
  }
  ds->Close();
  ds->CommandText = QStringLiteral("det_Code, det_Name from _Dets where det_AddressBookKey = ? order by det_Code");
  // Comparing the count before and after shows whether AddUsageNodes added a node.
  const int before = trv_Usage->Items()->Count();
  AddUsageNodes(QString::fromUtf8(SABUsageDets), GroupImage, DetImage);
  // An entry no detail account uses still shows its (empty) group.
  if (trv_Usage->Items()->Count() == before) {
    TTreeNode* group = trv_Usage->Items()->AddChild(nullptr, QString::fromUtf8(SABUsageDets));
    group->SetImageIndex(GroupImage);
    // Same image for both states, so the icon doesn't change when the group is selected.
    group->SetSelectedIndex(GroupImage);
  }
}

void ShowABUsage(int key) { ShowUsageDlg(TABUsageDlg::StaticClassInfo(), key); }
