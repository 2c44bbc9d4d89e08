// The map coordinate picker: a modal window over the main window with a map
// of tiles, a marker and an address search. The user searches an address,
// marks the place with a double click (the marker can then be dragged) and
// accepts; the answer is the marked point as text, latitude, a comma, a
// blank and longitude. The map's tile source and search service are the
// system settings' (TOrvaCltApp::GetMapTileSource, GetMapSearchService);
// without them, or when no tile can be had, the window says that the map
// needs a connection and Cancel is the way out.
//
//   bool marked = false;
//   QString coord = QStringLiteral("30, 50");
//   if (PickCoordinates(name, marked, coord)) ...   // coord: the marked point
#pragma once

#include "ui/framework/ChildFrame.h"

#include <functional>

class TBitBtn;
class TDataSet;
class TEdit;
class TField;
class TLabel;
class TMapSearch;
class TMapView;
class TPanel;

inline constexpr char SCoordSelNoPoint[] = "هيچ نقطهاي در نقشه به عنوان محل مورد نظر علامتگذاري نشده است.";
inline constexpr char SCoordSelReportsOnly[] =
    "نرمافزار(ها) در وضعيت \"فقط براي اخذ گزارش\" قرار دارند. تصويب محاوره در اين وضعيت ميسر نيست.";
inline constexpr char SCoordSelNotFound[] = "جستجو فاقد یافته!";
inline constexpr char SCoordSelHelp[] = "نشانی مورد نظر را جستجو کنید و با Double Click محل مورد نظر را در نقشه علامت "
                                        "گذاری کنید. \"علامت\" مزبور قابل drag است.";
inline constexpr char SCoordSelNoMap[] =
    "برای استفاده از نقشه، باید به اینترنت متصل باشید\nو منبع نقشه در تنظیمات سیستم تعیین شده باشد.";
// The zoom the map opens at.
inline constexpr int CoordSelZoom = 16;

class TCoordSelFrame : public TChildFrame {
  VIVUR_CLASS(TCoordSelFrame)
 public:
  // The parent frame when it is a child frame, otherwise the main window's
  // home frame.
  TCoordSelFrame(TComponent* owner, TControl* parentFrame);
  ~TCoordSelFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TPanel* pnl_Search = nullptr;
  TLabel* msg_Help = nullptr;
  TEdit* edt_Srch = nullptr;
  TBitBtn* btn_Srch = nullptr;
  TMapView* map_Main = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The map at the coordinate (the built-in point when the text is not
  // one), the marker there when markerVisible, the search text in its box,
  // and the window's size: 90 % of the screen, centred on the main window.
  void Setup(const QString& searchText, bool markerVisible, const QString& coord);
  // The marked point's text (the start text until a point is marked) and
  // whether a point is marked.
  QString ResultText;
  bool MarkerVisible = false;
  // Raises the refusals of OK.
  void CheckAccept();

  void btn_OKClick(TObject* Sender);
  void btn_SrchClick(TObject* Sender);
  void pnl_SearchEnter(TObject* Sender);
  void pnl_SearchExit(TObject* Sender);

 private:
  void markerChanged();
  std::unique_ptr<TMapSearch> search_;
};

// The picker, modal: true on OK, with the marked point's text in coord and
// markerVisible set.
bool PickCoordinates(const QString& searchText, bool& markerVisible, QString& coord);

// The edit of a coordinate field by the picker, for the locations and the
// address book: a valid text starts with the marker there; otherwise the
// map starts with no marker at the effective point of the location whose
// key the row's field geoLocKeyField holds (none: the default point). The
// row's field searchField, when the dataset has it, is the search text.
// After OK the dataset is edited and the field takes the text; true then.
bool EditCoordFieldOf(TField* field, QString& text, const char* geoLocKeyField, const char* searchField);

// The map button of a list: with rows present and the list browsing, the
// current row's coordinate field goes through edit (a definition module's
// EditCoordField) and the row is posted when it took a point.
using TCoordFieldEdit = std::function<bool(TField* field, QString& text)>;
void PickRowCoordinates(TDataSet* ds, const QString& fieldName, const TCoordFieldEdit& edit);
