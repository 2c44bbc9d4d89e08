// The geographic locations against a real server module on both backends,
// locally and over HTTP: an application object logged in with the default
// code structure (first level 2 digits, then 3 digits with "/" up to level
// 3), the locations' definition module, a tree frame, and rows written
// straight with the codes the server gives them.
#pragma once

#include "client/OrvaUtils.h"
#include "client/tests/CltAppFixture.h"
#include "office/geo/ui/GeoLocTreeFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "server/VivURSrvDM.h"
#include "ui/framework/tests/ModalSteps.h"

#include <set>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

class GeoApp : public TTestCltApp {
 public:
  using TTestCltApp::TTestCltApp;
  // Facilities the test withholds from the user on the client.
  std::set<int> Denied;
  QString DefaultCoord, MapTileSource, MapSearchService;
  bool HasRight(int n) override { return !Denied.count(n) && TTestCltApp::HasRight(n); }
  QString GetDefaultCoord() override { return DefaultCoord; }
  QString GetMapTileSource() override { return MapTileSource; }
  QString GetMapSearchService() override { return MapSearchService; }
};

class GeoTest : public CltAppTest {
 protected:
  void SetUp() override {
    CltAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Every facility, so that the server reads and writes the locations.
    TExtSet all(FacilitySetCount);
    all.Fill();
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(all.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->Free();
    geo = Create<GeoApp>(nullptr);
    app = geo;
    if (isHttp()) {
      app->Credentials.push_back({QStringLiteral("tester"), password});
      app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    } else {
      app->SetLocalServer(module.get());
    }
    app->LoginToServer(db->name());
    RequireGeoLocsDD();
  }
  void TearDown() override {
    if (tree)
      tree->Free();
    tree = nullptr;
    CltAppTest::TearDown();
  }
  std::unique_ptr<TOrvaVQSrvDM> newModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  // A row as the server keeps it; its key.
  int row(QVariant parent, int num, const char* code, int level, int cdc, bool dcc, const char* name, int cat = 0,
          QVariant coord = QVariant()) {
    conn->execute(
        QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, gl_Name, "
                       "gl_StateCat, gl_Coord) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {DbValue::fromVariant(parent), DbValue(num), DbValue(QString::fromLatin1(code)), DbValue(level), DbValue(cdc),
         DbValue(dcc), DbValue(t(name)), DbValue(cat), DbValue::fromVariant(coord)});
    return key(code);
  }
  int key(const char* code) {
    return conn
        ->scalar(QStringLiteral("select gl_Key from _GeoLocs where gl_Code = ?"), {DbValue(QString::fromLatin1(code))})
        .toInt();
  }
  TGeoLocTreeFrame* loadTree() {
    tree = Create<TGeoLocTreeFrame>(nullptr);
    tree->LoadTree(-1);
    return tree;
  }
  TItemNode* select(const QString& code) {
    if (code.isEmpty())
      tree->trv_Main->SetSelected(tree->RootNode());
    else
      tree->JumpToCode(code, false);
    return tree->SelectedNode();
  }

  GeoApp* geo = nullptr;
  TGeoLocTreeFrame* tree = nullptr;
};
