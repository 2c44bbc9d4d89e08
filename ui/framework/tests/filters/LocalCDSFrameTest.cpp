// The local list frame with an editor of its own: the browse buttons it is
// given, the answers it gives, and failures while adding or copying.
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Collection.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/LocalCDSFrame.h"

#include <gtest/gtest.h>

namespace {

// Edits conditions by appending "+" to CondStr; answers what the test says.
class TScriptedFrame : public TLocalCDSFrame {
 public:
  using TLocalCDSFrame::TLocalCDSFrame;
  // Taken from the front, one for an edit. mrCancel leaves the item alone, -1 makes the editor
  // throw, and an empty list answers mrCancel.
  std::vector<int> Answers;
  std::vector<std::pair<int, int>> States;  // next, previous
  bool FailCopy = false;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override {
    States.emplace_back(nextState, prevState);
    const int answer = Answers.empty() ? mrCancel : Answers.front();
    if (!Answers.empty())
      Answers.erase(Answers.begin());
    if (answer == -1)
      throw Exception(QStringLiteral("editor failed"));
    if (answer != mrCancel)
      static_cast<TFilterCond*>(item)->CondStr += QLatin1Char('+');
    return answer;
  }
  void CopyItem(TCollectionItem* source, TCollectionItem* item) override {
    // The base copies first, so with FailCopy set the failure comes when the new item already
    // holds values and has to be taken out again.
    TLocalCDSFrame::CopyItem(source, item);
    if (FailCopy)
      throw Exception(QStringLiteral("copy failed"));
  }
};

class LocalCDSFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    filter = Create<TFilterDef>(nullptr);
    for (const char* s : {"a", "b", "c"})
      filter->Conds()->Add()->CondStr = QString::fromLatin1(s);
    frame = Create<TScriptedFrame>(nullptr);
    frame->LoadCollection(filter->Conds());
  }
  void TearDown() override {
    // The frame works on the filter's collection, so it goes first.
    frame->Free();
    filter->Free();
  }
  // Reads the collection itself, not the frame's dataset, whose record count the tests check
  // separately.
  QStringList values() const {
    QStringList v;
    for (int i = 0; i < filter->Conds()->Count(); ++i)
      v << filter->Conds()->Items(i)->CondStr;
    return v;
  }
  TFilterDef* filter = nullptr;
  TScriptedFrame* frame = nullptr;
};

TEST_F(LocalCDSFrameTest, EditWalksWithPreviousAndNext) {
  frame->LocalCDS()->SetRecNo(2);
  // Record 2 is b. 7 moves on to c, which has no next; 6 goes back to b, which gets its second
  // plus; 6 goes on to a, which has no previous; mrOk ends there, at record 1. Moving keeps the
  // edit too.
  frame->Answers = {7, 6, 6, mrOk};
  frame->btn_EditClick(nullptr);
  EXPECT_EQ(values(), (QStringList{"a+", "b++", "c+"}));
  const std::vector<std::pair<int, int>> states{
      {ebsEnabled, ebsEnabled}, {ebsDisabled, ebsEnabled}, {ebsEnabled, ebsEnabled}, {ebsEnabled, ebsDisabled}};
  EXPECT_EQ(frame->States, states);
  EXPECT_EQ(frame->LocalCDS()->RecNo(), 1);
}

TEST_F(LocalCDSFrameTest, NewItemsGetNoBrowseButtonsAndGoAgainOnCancelOrFailure) {
  frame->Answers = {mrCancel};
  frame->btn_AddClick(frame->btn_Add);
  EXPECT_EQ(frame->States.back(), std::make_pair(int(ebsHidden), int(ebsHidden)));
  EXPECT_EQ(values(), (QStringList{"a", "b", "c"}));
  frame->Answers = {-1};
  // The error reaches the caller, but neither the collection nor the dataset keeps the half-made
  // item.
  EXPECT_THROW(frame->btn_AddClick(frame->btn_Insert), Exception);
  EXPECT_EQ(values(), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(frame->LocalCDS()->RecordCount(), 3);
  frame->FailCopy = true;
  EXPECT_THROW(frame->btn_CopyClick(nullptr), Exception);
  EXPECT_EQ(values(), (QStringList{"a", "b", "c"}));
  frame->FailCopy = false;
  frame->LocalCDS()->SetRecNo(2);
  // Answers is empty here, so an editor would cancel; the copy stays nonetheless, at the end and
  // without a plus.
  frame->btn_CopyClick(nullptr);
  EXPECT_EQ(values(), (QStringList{"a", "b", "c", "b"}));
  EXPECT_EQ(frame->LocalCDS()->RecordCount(), 4);
}

}  // namespace
