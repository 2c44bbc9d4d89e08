// An entry's coordinates through the list's map button, with tiles from a
// folder made by the test: the picker starts at the entry's location's
// point with no marker and the entry's address to search; a double click
// marks the point the row then keeps. The field refuses what is no
// coordinate.
#include "../ABFixture.h"

#include "office/geo/ui/CoordSelFrame.h"
#include "platform/map/MapView.h"
#include "platform/map/tests/MapTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

namespace {

using namespace maptest;

class EntryCoord : public ABTest {
 protected:
  // The base set-up may skip the test or fail, and a return inside it does not stop this override.
  // The check keeps the rows and the tile source from being touched after that.
  void SetUp() override {
    ABTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The static initializer writes the tiles once per process, so later tests of this suite reuse
    // the folder. They lie around the same point that the province row below carries.
    static const QString tiles = [] {
      const QString d = testkit::tempDir() + QStringLiteral("/abtiles");
      WriteTilesAround(d, {29.6, 52.5}, CoordSelZoom, 2);
      return d;
    }();
    geo->MapTileSource = tiles;
    // Only the province row is given a coordinate text. The city below it has none, so a picker
    // that starts at 29.6, 52.5 for an entry in the city must have taken the point from the parent
    // row.
    const int fars = row(QVariant(), 6, "06", 1, 2, false, "فارس", 1, QStringLiteral("29.6, 52.5"));
    shiraz = row(fars, 3, "0603", 2, 0, false, "شيراز");
  }
  int shiraz = 0;
};

}  // namespace

TEST_P(EntryCoord, TheMapButtonStartsAtTheLocationsPointAndKeepsTheMarkedOne) {
  const int k = entry(t("رضايي"), t("علي"), {{"ab_GeoLocKey", shiraz}, {"ab_Address", t("خيابان زند")}});
  TAddrBookCDSFrame* f = list();
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ab_Key"), k));
  TGeoPoint start;
  bool markerAtStart = true;
  QString searchText, marked;
  {
    // The step is queued before the click, since the form is handled while Click is still running.
    // What the step sees is copied to the outer variables and checked once the form is closed.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* host = dynamic_cast<TFloatChildForm*>(form);
      auto* frame = host ? dynamic_cast<TCoordSelFrame*>(host->Frame) : nullptr;
      // A failed assertion here leaves only the lambda, not the test. The marked text then stays
      // empty, which the later check for a non-empty text catches.
      ASSERT_NE(frame, nullptr);
      TMapView* map = frame->map_Main;
      start = map->Center();
      markerAtStart = map->MarkerVisible();
      searchText = frame->edt_Srch->GetText();
      // The point lies 40 pixels left of the centre and 30 below it, so the marked coordinate
      // cannot be mistaken for the starting one.
      const QPointF at(map->width() / 2.0 - 40, map->height() / 2.0 + 30);
      DoubleClick(map, at);
      marked = GeoPointText(map->PointAt(at));
      frame->btn_OKClick(frame->btn_OK);
    });
    f->btn_Map->Click();
  }
  EXPECT_NEAR(start.Lat, 29.6, 1e-9);
  EXPECT_NEAR(start.Lon, 52.5, 1e-9);
  EXPECT_FALSE(markerAtStart);
  EXPECT_EQ(searchText, t("خيابان زند"));
  ASSERT_FALSE(marked.isEmpty());
  // Reading the table itself shows that the marked point reached the database and not just the
  // open dataset.
  EXPECT_EQ(conn->scalar(QStringLiteral("select ab_Coord from _AddressBook where ab_Key = ?"), {DbValue(k)}).toString(),
            marked);
}

TEST_P(EntryCoord, TheFieldTakesOnlyCoordinates) {
  entry(t("رضايي"));
  TAddrBookCDSFrame* f = list();
  TDynamicCDS& ds = *f->DynCDS;
  TField* field = ds.FieldByName(QStringLiteral("ab_Coord"));
  // The limits themselves are valid (-90 and 180, 0 and -180), 91 is beyond the latitude limit,
  // and "29.6," lacks its second number. An empty text is accepted, so a coordinate can be
  // cleared.
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"91, 10", false}, {"-90, 180", true}, {"", true}, {"29.6,", false}, {"0, -180", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ds.Edit();
    bool refused = false;
    try {
      field->SetAsString(QString::fromLatin1(c.text));
    } catch (const Exception& e) {
      // Only the coordinate message counts as a refusal. An exception with another text leaves the
      // flag false, so an invalid case would still fail.
      refused = e.message().startsWith(t("مختصات وارد شده ("));
    }
    EXPECT_EQ(refused, !c.valid);
    // Cancelling drops the edit, so each case starts from the same stored row.
    ds.Cancel();
  }
}

VIVUR_CLTAPP_ROADS(EntryCoord);
