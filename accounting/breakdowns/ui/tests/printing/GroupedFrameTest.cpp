// The grouped screen of the account broken down by one detail number, on
// both backends, in process and over HTTP: the main window's current-line
// messages hand on the line's account, details and tags (and not from a
// marker row), the rows drag as kind 101, and the spreadsheet export
// colours the sum and remainder rows and leaves the separator row empty.
#include "PrintingFixture.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "controls/ZfdDBGrid.h"
#include "platform/ui/Graphics.h"
#include "ui/framework/ChildFrame.h"

#include <optional>

namespace {

struct FreeGrouped {
  TAccTransDet_n_CDSFrame* f;
  ~FreeGrouped() {
    if (f)
      f->Free();
  }
};

// Stands on the first row whose ad_DetKey is `key` (0: a line without detail).
bool standOn(TOrvaCDS* lines, std::optional<int> key) {
  for (lines->First(); !lines->Eof(); lines->Next()) {
    TField* k = lines->FieldByName(QStringLiteral("ad_DetKey"));
    const std::optional<int> here = k->IsNull() ? std::optional<int>() : std::optional<int>(k->AsInteger());
    if (here == key)
      return true;
  }
  return false;
}

// The grouped screen with a grid of its lines, as a stored form would give it.
class TGridGroupedFrame : public TAccTransDet_n_CDSFrame {
 public:
  TZfdDBGrid* Grid = nullptr;
  TZfdDBGrid* GetDetGrid() override {
    if (!Grid && !DesignInstance) {
      Grid = Create<TZfdDBGrid>(this);
      Grid->SetParent(this);
      Grid->SetBounds(0, 0, 600, 300);
    }
    return Grid;
  }
};

}  // namespace

class GroupedFrameTest : public BreakdownPrintingTest {
 protected:
  void TearDown() override {
    for (unsigned m : {tmmAccDetTrans, tmmAccDetDateLedger, tmmAccDetTagTrans, tmmAccDetTagDateLedger})
      SetTransMDRepOpener(m, nullptr);
    BreakdownPrintingTest::TearDown();
  }
};

TEST_P(GroupedFrameTest, TheLineMessagesHandOnTheLinesAccountDetailsAndTags) {
  std::vector<std::pair<unsigned, TTransMDRepDrill>> opened;
  for (unsigned m : {tmmAccDetTrans, tmmAccDetDateLedger, tmmAccDetTagTrans, tmmAccDetTagDateLedger})
    SetTransMDRepOpener(m, [&opened, m](const TTransMDRepDrill& d) { opened.emplace_back(m, d); });
  conn->execute(QStringLiteral("update _Transes set tr_Tag3 = 7 where tr_Key = ?"), {lineKeys[2]});
  TAccTransDet_n_CDSFrame* f = ShowAccTransDetNReport(acc3, 2, art_.get(), nullptr, false, false);
  ASSERT_NE(f, nullptr);
  FreeGrouped guard{f};
  TOrvaCDS* lines = f->GetDetCDS();
  // The credit of 50 to 1002.
  ASSERT_TRUE(standOn(lines, Dets.at(QStringLiteral("1002"))));
  ASSERT_EQ(lines->GetFieldInt(QStringLiteral("tr_Key")), lineKeys[2]);
  const struct {
    unsigned message;
    bool standsOnLine, tags;
  } cases[] = {{tmmAccDetTrans, true, false},
               {tmmAccDetDateLedger, false, false},
               {tmmAccDetTagTrans, true, true},
               {tmmAccDetTagDateLedger, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    opened.clear();
    TMessage msg{c.message, 0, 0, 0};
    f->WndProc(msg);
    EXPECT_EQ(msg.Result, 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, c.message);
    const TTransMDRepDrill& d = opened[0].second;
    EXPECT_EQ(d.MasterKey, acc3);
    EXPECT_EQ(d.DetKeys[1], Dets.at(QStringLiteral("1002")));
    EXPECT_EQ(d.DetKeys[0], -1) << "no detail 1 on the line";
    EXPECT_EQ(d.TransKey, c.standsOnLine ? lineKeys[2] : 0);
    EXPECT_EQ(d.ArtParams, &f->GetParams().Art());
    EXPECT_EQ(d.DetFilter, f->GetParams().TransFilter());
    EXPECT_EQ(d.Tags[2], c.tags ? 7 : 0);
  }
  // A marker row carries no account: nothing opens.
  ASSERT_TRUE(standOn(lines, int(bmSumRow)));
  opened.clear();
  TMessage msg{tmmAccDetTrans, 0, 0, 0};
  f->WndProc(msg);
  EXPECT_EQ(msg.Result, 0);
  EXPECT_TRUE(opened.empty());
}

TEST_P(GroupedFrameTest, TheRowsDragAndTheExportColoursTheMarkerRows) {
  auto* f = Create<TGridGroupedFrame>();
  FreeGrouped guard{f};
  TAccDetNParams& p = f->GetParams();
  SetBreakdownAccKey(acc3, p.Mst);
  p.Lvl.DetNum = 2;
  p.Art().Assign(*art_);
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_NE(f->LinesDrag, nullptr);
  EXPECT_TRUE(bool(f->Grid->OnMouseMove)) << "the grid begins the drag itself";
  EXPECT_TRUE(bool(f->Grid->OnDrawColumnCell)) << "the marker rows' colours";
  EXPECT_EQ(f->LinesDrag->Kind, AccTransDetNDragKind);
  EXPECT_EQ(f->LinesDrag->Frame, f);
  const TColor none = TColor(0x123456);
  const struct {
    const char* name;
    std::optional<int> key;
    TColor color;
    bool cellsExported;
  } cases[] = {{"a line", Dets.at(QStringLiteral("1001")), none, true},
               {"a line without detail 2", std::nullopt, none, true},
               {"the sum row", int(bmSumRow), TColor(BreakdownSumRowColor), true},
               {"the remainder row", int(bmRemainRow), TColor(BreakdownSumRowColor), true},
               {"the separator row", int(bmSeparatorRow), none, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(standOn(f->GetDetCDS(), c.key));
    bool exported = true;
    TColor color = none;
    f->GridToExcelRow(exported, color);
    EXPECT_TRUE(exported);
    EXPECT_EQ(color, c.color);
    bool cell = true;
    f->GridToExcelCell(0, cell, color);
    EXPECT_EQ(cell, c.cellsExported);
  }
}

VIVUR_CDSFRAME_ROADS(GroupedFrameTest);
