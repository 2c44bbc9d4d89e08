// The map coordinate picker on both backends, in process and over HTTP,
// with tiles from a folder made by the test and a loopback search service:
// the tree window's map button opens a location without coordinates at its
// parent's point with no marker, OK is refused until a point is marked, a
// double click and a drag give the dragged point, which the row keeps; the
// search centres the map or says it found nothing; without a map the window
// says so; the coordinate fields refuse what is no coordinate.
#include "../GeoFixture.h"

#include "controls/ZfdContainers.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/CoordSelFrame.h"
#include "office/geo/ui/GeoLocTreeWnd.h"
#include "platform/data/Field.h"
#include "platform/map/MapView.h"
#include "platform/map/tests/MapTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

using namespace maptest;

const TGeoPoint Tehran{30, 50};
const TGeoPoint Shiraz{29.61, 52.53};

// The tiles round the test's points, made once for the program.
QString tileFolder() {
  static const QString dir = [] {
    const QString d = testkit::tempDir() + QStringLiteral("/coordtiles");
    WriteTilesAround(d, Tehran, CoordSelZoom, 3);
    WriteTilesAround(d, Shiraz, CoordSelZoom, 3);
    return d;
  }();
  return dir;
}

TCoordSelFrame* pickerOf(TCustomForm* f) {
  auto* host = dynamic_cast<TFloatChildForm*>(f);
  return host ? dynamic_cast<TCoordSelFrame*>(host->Frame) : nullptr;
}

// The refusal OK raises, or empty when it closes the window.
QString okRefusal(TCoordSelFrame* frame) {
  try {
    frame->btn_OKClick(frame->btn_OK);
  } catch (const Exception& e) {
    return e.message();
  }
  return QString();
}

QPointF middleOf(TMapView* map) { return QPointF(map->width() / 2.0, map->height() / 2.0); }

void expectAt(const TGeoPoint& a, const TGeoPoint& b) {
  EXPECT_NEAR(a.Lat, b.Lat, 1e-6);
  EXPECT_NEAR(a.Lon, b.Lon, 1e-6);
}

class CoordSel : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    geo->MapTileSource = tileFolder();
    service.Respond = [](const QByteArray& head) {
      return head.contains("q=nowhere") ? HttpService::Reply("[]")
                                        : HttpService::Reply(R"([{"lat":"29.61","lon":"52.53"}])");
    };
    geo->MapSearchService = service.Url("/search?format=json&q={q}");
    row(QVariant(), 5, "05", 1, 3, true, "تهران", 1, QStringLiteral("30, 50"));
    row(key("05"), 7, "05/007", 2, 0, false, "ري");
  }
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    GeoTest::TearDown();
  }
  QString storedCoord(const char* code) {
    return conn->scalar(QStringLiteral("select gl_Coord from _GeoLocs where gl_Code = ?"),
                        {DbValue(QString::fromLatin1(code))})
        .toString();
  }
  HttpService service;
  TGeoLocTreeCDSFrame* screen = nullptr;
};

}  // namespace

TEST_P(CoordSel, TheTreeWindowsMapButtonMarksAndKeepsTheDraggedPoint) {
  screen = ShowGeoLocTree(nullptr, QStringLiteral("05/007"));
  ASSERT_EQ(screen->DynCDS->GetFieldStr(QStringLiteral("gl_Code")), QStringLiteral("05/007"));
  ASSERT_TRUE(screen->btn_Map->Enabled());
  QString refusal, expected, searchText;
  TGeoPoint center;
  bool markerAtStart = true;
  int zoom = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TCoordSelFrame* frame = pickerOf(f);
      ASSERT_NE(frame, nullptr);
      TMapView* map = frame->map_Main;
      center = map->Center();
      zoom = map->Zoom();
      markerAtStart = map->MarkerVisible();
      searchText = frame->edt_Srch->GetText();
      refusal = okRefusal(frame);
      // Marked with a double click right of the middle, then dragged by
      // its head up and to the left.
      DoubleClick(map, middleOf(map) + QPointF(80, 0));
      EXPECT_TRUE(map->MarkerVisible());
      const QPointF head = map->MarkerHandle();
      Drag(map, head, head + QPointF(-30, -50));
      expected = GeoPointText(map->PointAt(middleOf(map) + QPointF(50, -50)));
      SaveScreenshot(frame, shotPath(QStringLiteral("CoordSelMarked")));
      EXPECT_EQ(okRefusal(frame), QString());
    });
    screen->btn_Map->Click();
  }
  // At the parent's point, at zoom 16, with no marker; the name to search.
  expectAt(center, Tehran);
  EXPECT_EQ(zoom, CoordSelZoom);
  EXPECT_FALSE(markerAtStart);
  EXPECT_EQ(searchText, t("ري"));
  EXPECT_EQ(refusal, t(SCoordSelNoPoint));
  // The dragged point, as latitude, comma, blank, longitude, posted to the
  // server.
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_TRUE(expected.contains(QStringLiteral(", ")));
  EXPECT_EQ(screen->DynCDS->GetFieldStr(QStringLiteral("gl_Coord")), expected);
  EXPECT_EQ(storedCoord("05/007"), expected);
  EXPECT_TRUE(app->TryParseCoordinates(expected));
}

TEST_P(CoordSel, AValidTextStartsWithItsMarkerAndTheWindowTakesMostOfTheScreen) {
  bool marked = false;
  QString coord = QStringLiteral("29.61, 52.53");
  QSize size;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TCoordSelFrame* frame = pickerOf(f);
      ASSERT_NE(frame, nullptr);
      size = QSize(f->Width(), f->Height());
      EXPECT_TRUE(frame->map_Main->MarkerVisible());
      expectAt(frame->map_Main->Marker(), Shiraz);
      EXPECT_FALSE(frame->pnl_Top->Visible());
      EXPECT_EQ(okRefusal(frame), QString());
    });
    // The settings pages' road: a chosen point, no search text.
    marked = true;
    EXPECT_TRUE(PickCoordinates(QString(), marked, coord));
  }
  EXPECT_TRUE(marked);
  EXPECT_EQ(coord, QStringLiteral("29.610000, 52.530000"));
  const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(size, QSize(screenArea.width() * 9 / 10, screenArea.height() * 9 / 10));
}

TEST_P(CoordSel, TheSearchCentresOnTheFirstPlaceOrSaysItFoundNothing) {
  TGeoPoint before, after;
  bool marked = false;
  QString coord = QStringLiteral("30, 50");
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    TCoordSelFrame* frame = pickerOf(f);
    ASSERT_NE(frame, nullptr);
    before = frame->map_Main->Center();
    frame->edt_Srch->SetText(QStringLiteral("nowhere"));
    frame->btn_Srch->Click();
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    TCoordSelFrame* frame = pickerOf(f);
    ASSERT_NE(frame, nullptr);
    expectAt(frame->map_Main->Center(), before);
    frame->edt_Srch->SetText(t("شيراز"));
    frame->btn_Srch->Click();
    EXPECT_TRUE(WaitFor([&] { return !(frame->map_Main->Center() == before); }));
    after = frame->map_Main->Center();
    // Searching moves the map, not the marker.
    EXPECT_FALSE(frame->map_Main->MarkerVisible());
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(PickCoordinates(t("تهران"), marked, coord));
  EXPECT_EQ(steps.Messages, QStringList{t(SCoordSelNotFound)});
  expectAt(before, Tehran);
  expectAt(after, Shiraz);
  // Cancel leaves the text as it was.
  EXPECT_EQ(coord, QStringLiteral("30, 50"));
  // Only the URL-encoded text went to the service.
  ASSERT_EQ(service.Heads.size(), 2);
  EXPECT_TRUE(service.Heads[0].startsWith("GET /search?format=json&q=nowhere HTTP/1.1"));
  EXPECT_TRUE(service.Heads[1].startsWith("GET /search?format=json&q=%D8%B4%D9%8A%D8%B1%D8%A7%D8%B2 HTTP/1.1"))
      << service.Heads[1].toStdString();
}

TEST_P(CoordSel, WithoutAMapTheWindowSaysItNeedsAConnectionAndCancelLeaves) {
  const QString sources[] = {QString(),
                             QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(testkit::freePort())};
  for (const QString& source : sources) {
    SCOPED_TRACE(source.toStdString());
    geo->MapTileSource = source;
    bool marked = false, unavailable = false, searchShown = true;
    QString refusal, coord = QStringLiteral("30, 50");
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* f) {
        TCoordSelFrame* frame = pickerOf(f);
        ASSERT_NE(frame, nullptr);
        TMapView* map = frame->map_Main;
        EXPECT_EQ(map->NoMapText, t(SCoordSelNoMap));
        // An unreachable source shows the message once its tiles failed.
        map->grab();
        EXPECT_TRUE(WaitFor([&] { return map->Tiles()->Pending() == 0; }));
        map->grab();
        unavailable = map->MapUnavailable();
        searchShown = frame->pnl_Search->Visible();
        DoubleClick(map, middleOf(map));
        refusal = okRefusal(frame);
        frame->btn_Cancel->Click();
      });
      EXPECT_FALSE(PickCoordinates(QString(), marked, coord));
    }
    EXPECT_TRUE(unavailable);
    EXPECT_EQ(searchShown, !source.isEmpty());
    EXPECT_EQ(refusal, t(SCoordSelNoPoint));
    EXPECT_EQ(coord, QStringLiteral("30, 50"));
  }
}

TEST_P(CoordSel, AReportsOnlyLoginCannotAccept) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may be an administrator, who holds every module at full use";
  app->LogoutCurrent();
  conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = 2, u_SWCtrl1 = 2, u_SWCtrl2 = 2, u_SWCtrl3 = 2, "
                               "u_SWCtrl4 = 2 where u_IsGroup = 0"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->LoginToServer(db->name());
  ASSERT_FALSE(app->HasAnyFullSW());
  bool marked = true;
  QString refusal, coord = QStringLiteral("30, 50");
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TCoordSelFrame* frame = pickerOf(f);
      ASSERT_NE(frame, nullptr);
      refusal = okRefusal(frame);
      f->SetModalResult(mrCancel);
    });
    EXPECT_FALSE(PickCoordinates(QString(), marked, coord));
  }
  EXPECT_EQ(refusal, t(SCoordSelReportsOnly));
}

TEST_P(CoordSel, TheCoordinateFieldTakesOnlyCoordinates) {
  screen = ShowGeoLocTree(nullptr, QStringLiteral("05/007"));
  TDynamicCDS* ds = screen->DynCDS.get();
  TField* field = ds->FieldByName(QStringLiteral("gl_Coord"));
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"91, 10", false}, {"-90, 180", true}, {"", true},       {"35.7", false},
               {"30, 50", true},  {"10, -181", false}, {"a, b", false}, {"-90.5, 0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ds->Edit();
    QString error;
    try {
      field->SetAsString(QString::fromLatin1(c.text));
    } catch (const Exception& e) {
      error = e.message();
    }
    EXPECT_EQ(error.isEmpty(), c.valid) << error.toStdString();
    if (!c.valid) {
      EXPECT_TRUE(error.startsWith(t("مختصات وارد شده (") + QString::fromLatin1(c.text) + t(") نادرست است.")));
    }
    ds->Cancel();
  }
  // The field's ellipsis opens the picker.
  const TDDField* def = RequireGeoLocsDD().dsd_GeoLocs->FindField(QStringLiteral("gl_Coord"));
  ASSERT_TRUE(def);
  EXPECT_EQ(def->GetEditStyle(), desEllipsis);
  EXPECT_EQ(def->EllipsisHint, t("انتخاب از نقشه گوگل"));
}

VIVUR_CLTAPP_ROADS(CoordSel);
