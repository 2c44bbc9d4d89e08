// The facility rights tree over a users row: the tree the catalogue gives,
// the marks the stored sets show, marking one facility or a subtree (with
// its question), what posting the row stores, the keys, and the search.
#include "ModalSteps.h"

#include "client/FacilityCatalogue.h"
#include "client/RequestEval.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/users/UserFascFrame.h"

#include <set>

namespace {

// A users row (granted and denied columns) under a frame on a form.
struct Host {
  TClientDataSet ds;
  TStringField* grant = ds.AddField<TStringField>("u_GrantSet");
  TStringField* deny = ds.AddField<TStringField>("u_DenySet");
  TDataSource* src = Create<TDataSource>(nullptr);
  TForm* form = Create<TForm>(nullptr);
  TAccUserFascFrame* frame = nullptr;

  Host(const QString& granted, const QString& denied, bool readOnly = false) {
    grant->Size = 500;
    deny->Size = 500;
    ds.CreateDataSet();
    ds.AppendRecord({granted, denied});
    ds.First();
    grant->ReadOnly = readOnly;
    deny->ReadOnly = readOnly;
    src->SetDataSet(&ds);
    form->SetBounds(40, 40, 520, 480);
    frame = Create<TAccUserFascFrame>(form, FacilitySetCount);
    frame->SetParent(form);
    frame->SetAlign(alClient);
    frame->SetDataSource(src);
    frame->SetGrantFieldName(QStringLiteral("u_GrantSet"));
    frame->SetDenyFieldName(QStringLiteral("u_DenySet"));
    form->Show();
  }
  ~Host() {
    form->Free();
    src->Free();
  }
  TTreeNode* node(int facility) {
    frame->SelectFacility(facility);
    TTreeNode* n = frame->trv_Fasc->Selected();
    return n && TUserFascFrame::NodeFacility(n) == facility ? n : nullptr;
  }
  int image(int facility) {
    TTreeNode* n = node(facility);
    return n ? n->ImageIndex() : -1;
  }
  void press(quint16 key, TShiftState shift = 0) { frame->trv_FascKeyDown(frame->trv_Fasc, key, shift); }
};

// The facility numbers a stored text holds, decoded apart from the set
// class: element n is bit n mod 8 of byte n div 8.
std::set<int> decode(const QString& hex) {
  std::set<int> out;
  for (int b = 0; b + 1 < hex.size(); b += 2) {
    const int byte = hex.mid(b, 2).toInt(nullptr, 16);
    for (int bit = 0; bit < 8; ++bit)
      if (byte & (1 << bit))
        out.insert(b / 2 * 8 + bit);
  }
  return out;
}

QString encode(std::initializer_list<int> facilities) {
  TExtSet s(FacilitySetCount);
  for (int f : facilities)
    s.Include(f);
  return s.ToHex();
}

std::vector<TTreeNode*> allNodes(TTreeNode* n) {
  std::vector<TTreeNode*> out{n};
  for (int i = 0; i < n->Count(); ++i)
    for (TTreeNode* c : allNodes(n->Item(i)))
      out.push_back(c);
  return out;
}

TTreeNode* child(TTreeNode* parent, const char* caption) {
  for (int i = 0; i < parent->Count(); ++i)
    if (parent->Item(i)->Text() == QString::fromUtf8(caption))
      return parent->Item(i);
  return nullptr;
}

TEST(UserFascFrame, TheTreeHoldsTheCataloguesLeavesAndTheSetsMarks) {
  // 141 is both granted and denied; 101 granted; 8 granted but has no leaf.
  Host h(encode({8, 101, 141}), encode({141}));
  TTreeNode* root = h.frame->trv_Fasc->Items()->GetFirstNode();
  ASSERT_TRUE(root);
  EXPECT_QEQ(root->Text(), QString::fromUtf8("امكانات"));
  std::set<int> leaves;
  int groups = 0;
  for (TTreeNode* n : allNodes(root)) {
    const int f = TUserFascFrame::NodeFacility(n);
    if (f >= 0) {
      EXPECT_EQ(n->Count(), 0);
      EXPECT_QEQ(n->Text(), GetFacilityName(f));
      leaves.insert(f);
    } else {
      ++groups;
      EXPECT_GT(n->Count(), 0) << n->Text().toStdString();
      EXPECT_EQ(n->ImageIndex(), n->Level() == 0 ? fiRoot : fiGroup);
    }
  }
  EXPECT_EQ(leaves.size(), 1163u);
  EXPECT_GT(groups, 100);
  for (int none : {8, 9, 124, 39, 1145})
    EXPECT_EQ(leaves.count(none), 0u) << none;
  EXPECT_EQ(h.image(141), fiDenied);
  EXPECT_EQ(h.image(101), fiGranted);
  EXPECT_EQ(h.image(102), fiUnset);
}

// Denying the group "حذف اسناد" of the accounting vouchers
// after one question; posting stores 107-109 denied and no longer granted,
// 141 (shown denied) leaves the granted text, and 8 (no leaf) stays.
TEST(UserFascFrame, DenyingASubtreeAsksOnceAndPostingStoresTheSets) {
  Host h(encode({8, 101, 107, 108, 141}), encode({141}));
  TTreeNode* root = h.frame->trv_Fasc->Items()->GetFirstNode();
  TTreeNode* group = child(child(child(root, "سند"), "اسناد حسابداري"), "حذف اسناد");
  ASSERT_TRUE(group);
  h.frame->trv_Fasc->SetSelected(group);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    h.frame->btn_DenyClick(h.frame->btn_Deny);
    EXPECT_EQ(steps.Messages, QStringList{Format(QString::fromUtf8(SFascDenyAll), {QString::fromUtf8("حذف اسناد")})});
  }
  for (int f : {107, 108, 109})
    EXPECT_EQ(h.image(f), fiDenied) << f;
  EXPECT_EQ(h.ds.State(), TDataSetState::dsEdit);
  h.ds.Post();
  const std::set<int> granted = decode(h.grant->AsString()), denied = decode(h.deny->AsString());
  EXPECT_EQ(granted, (std::set<int>{8, 101}));
  EXPECT_EQ(denied, (std::set<int>{107, 108, 109, 141}));
  EXPECT_EQ(h.grant->AsString().size(), 314);
  EXPECT_EQ(h.grant->AsString(), h.grant->AsString().toLower());
}

// Declining the question, a row that cannot be edited, no selection and a
// modifier held each change nothing.
TEST(UserFascFrame, MarkingThatDoesNothing) {
  {
    Host h{QString(), QString()};
    TTreeNode* root = h.frame->trv_Fasc->Items()->GetFirstNode();
    h.frame->trv_Fasc->SetSelected(child(root, "تقويم"));
    ModalSteps steps;
    steps.Answer(mrNo);
    h.press(32);
    EXPECT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(h.ds.State(), TDataSetState::dsBrowse);
  }
  {
    Host h{QString(), QString(), true};
    h.frame->SelectFacility(1);
    h.press(32);
    EXPECT_EQ(h.image(1), fiUnset);
  }
  {
    Host h{QString(), QString()};
    h.frame->SelectFacility(1);
    h.press(32, 1u << ssCtrl);
    h.press(46, 1u << ssShift);
    EXPECT_EQ(h.image(1), fiUnset);
    EXPECT_EQ(h.ds.State(), TDataSetState::dsBrowse);
    h.frame->trv_Fasc->SetSelected(nullptr);
    h.frame->btn_GrantClick(h.frame->btn_Grant);
    EXPECT_EQ(h.ds.State(), TDataSetState::dsBrowse);
  }
}

// Empty sets show every leaf unset; Space on facility 1 alone stores "02"
// and 312 zeros; Delete then Backspace on it leave both texts empty of it.
TEST(UserFascFrame, KeysMarkOneFacilityAndLeavingTheFrameWritesTheRow) {
  Host h{QString(), QString()};
  for (int f : {1, 101, 1248})
    EXPECT_EQ(h.image(f), fiUnset) << f;
  h.frame->SelectFacility(1);
  h.press(32);
  EXPECT_EQ(h.image(1), fiGranted);
  h.ds.Post();
  EXPECT_QEQ(h.grant->AsString(), QStringLiteral("02") + QString(312, QLatin1Char('0')));
  EXPECT_QEQ(h.deny->AsString(), QString(314, QLatin1Char('0')));

  h.frame->SelectFacility(1);
  h.press(46);
  EXPECT_EQ(h.image(1), fiDenied);
  // Leaving the frame while the row is edited writes both columns at once.
  h.frame->DoExit();
  EXPECT_EQ(decode(h.deny->AsString()), std::set<int>{1});
  EXPECT_TRUE(decode(h.grant->AsString()).empty());
  h.frame->SelectFacility(1);
  h.press(8);
  h.ds.Post();
  EXPECT_TRUE(decode(h.grant->AsString()).empty());
  EXPECT_TRUE(decode(h.deny->AsString()).empty());
}

// Search: words apart match a caption holding the first and, later, the
// second; forward, backward, from the top; no match keeps the selection.
TEST(UserFascFrame, SearchWalksTheTreeInItsOrder) {
  Host h{QString(), QString()};
  TTreeView* tree = h.frame->trv_Fasc;
  h.frame->edt_SrchStr->SetText(QString::fromUtf8("حذف اسناد"));
  h.frame->btn_FindFascClick(h.frame->btn_FindTop);
  TTreeNode* first = tree->Selected();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Text().contains(QString::fromUtf8("حذف")));
  h.frame->btn_FindFascClick(h.frame->btn_FindNext);
  TTreeNode* second = tree->Selected();
  ASSERT_NE(second, first);
  h.frame->btn_FindFascClick(h.frame->btn_FindPrior);
  EXPECT_EQ(tree->Selected(), first);
  // Enter searches forward as well.
  QChar enter(13);
  h.frame->edt_SrchStrKeyPress(h.frame->edt_SrchStr, enter);
  EXPECT_EQ(tree->Selected(), second);

  h.frame->edt_SrchStr->SetText(QStringLiteral("no such words"));
  ModalSteps steps;
  steps.Answer(mrOk);
  h.frame->btn_FindFascClick(h.frame->btn_FindNext);
  EXPECT_EQ(steps.Messages, QStringList{Format(QString::fromUtf8(SFascNotFound), {QStringLiteral("no such words")})});
  EXPECT_EQ(tree->Selected(), second);
}

}  // namespace
