// What the two inventory tree screens (goods, centres) share on top of the
// code tree screen frame: the tree editable only with full use of
// inventory or sales, the tree and list prints, the single selected group
// of the subtree commands, the copy of operational detail accounts as
// operational rows of the tree and the renumbering of a group's children.
//
// A kind names, besides what TTreeScreenFrame needs: Table ("_Mats"),
// RenumReqNo and RenumFacility, RenumWords (the item, two plurals),
// DetsFacility, DetsTexts and MakeFromDets(detKey, key).
#pragma once

#include "ui/framework/TreeScreenFrame.h"

#include <QString>
#include <QVariant>

class TMenuItem;

// The texts of a copy of details as rows of a tree.
struct TDetsCopyTexts {
  const char* Intro;          // code, name of the target
  const char* NoDets;         // no operational detail
  const char* DigitsTooFew;   // the group's digits, the largest number
  const char* GroupOnDetNum;  // code, name of the group row in the way
  const char* AllDone;        // every detail has its row
  const char* Confirm;        // detail code, name; target code, name; the three counts
};

// The counts of such a copy; the checks raise the refusals before anything
// is sent.
struct TDetsCopyCounts {
  int Details = 0, Existing = 0;
};
// prefix: the stem of the tree's columns ("mat").
TDetsCopyCounts CheckDetsCopy(const TDetsCopyTexts& texts, const char* table, const char* prefix, int detKey, int key,
                              int childDigits);
// The rows whose code begins with the code, that row among them.
int CountTreeCodesWithPrefix(const char* table, const char* prefix, const QString& code);

template <class Kind>
class TInvTreeScreenFrame : public TTreeScreenFrame<Kind> {
 public:
  using TTreeScreenFrame<Kind>::TTreeScreenFrame;

  TMenuItem *mi_PrintTree = nullptr, *mi_PrintList = nullptr;

  void DoCreate() override;
  // 1 the tree (the print button too), 0 the list.
  void mi_PrintClick(TObject* Sender);
  void CopyDetsToChildren();
  void RenumChildren();
  void mi_RenumChildrenClick(TObject*) { RenumChildren(); }

 protected:
  // One selected row with a key and at least one child.
  TItemNode* singleGroupNode();
};

// Binds the frame's own parts by their names in a screen's resource.
template <class Screen>
void PublishInvTreeScreenParts(TClassBuilder<Screen>& b) {
  using Handler = void(TObject*);
  PublishTreeScreenParts(b);
  b.template MemberField<TMenuItem>("mi_PrintTree", &Screen::mi_PrintTree);
  b.template MemberField<TMenuItem>("mi_PrintList", &Screen::mi_PrintList);
  b.template Method<Handler>("mi_PrintClick", &Screen::mi_PrintClick);
  b.template Method<Handler>("mi_RenumChildrenClick", &Screen::mi_RenumChildrenClick);
}
