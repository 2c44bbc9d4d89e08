// The settings pages of the sales group: the defaults of new sales and
// service sheets (tariff weights, series, entities, line defaults, the
// final form, the sales voucher, the vendor's particulars), the automatic
// making of delivery and request sheets from sales documents (sheet kinds,
// consumption centres, series), the export of sales to the tax list and
// the default kinds of service lines. A system page edits the system
// record; its user twin edits the user's record and carries cb_UseSys.
#pragma once

#include "ui/main/settings/usfTablePage.h"

#include <vector>

class TStringGrid;
class TZfdCodeEdit;

inline constexpr char STariffParamsCaption[] = "امتياز پارامترهاي موثر در تشخيص اولويت تعرفهها: ";
inline constexpr char SCustICMatchMsg[] =
    "در تنظيمات سيستم (Admin)، تفاوت مشتري و مركز مصرف در رخدادهاي فروش، غيرمجاز دانسته شده است. به همين دليل براي "
    "رخدادهاي فروش، مركز تعيين نميشود.";
inline constexpr char SNoCenterCodeMsg[] = "مركزي با كد \"%s\" تعريف نشده است.";
inline constexpr char SNotLastLevelCenterMsg[] = "مركز [%s %s] يك مركز عملياتي (سطح آخر) نيست.";

// The weights of the 17 tariff parameters, 0 to 99 each.
class TusfTariffPoints : public TusfBase {
 public:
  explicit TusfTariffPoints(TComponent* owner);
  int GetPageId() const override { return 42; }
  void LoadPage() override;
  void StorePage() override;
  // What the value cells take: at most two digits; anything else is cut
  // to the digits it starts with.
  static QString MaskPoints(const QString& text);

  TLabel* lbl_Title = nullptr;
  TStringGrid* vl_Params = nullptr;

 private:
  bool masking_ = false;
};

// The defaults of a new sales sheet line (72 system, 73 user): the amount
// only without minor units, the warehouse only for goods.
class TusfSalesSTD : public TusfTablePage {
 public:
  TusfSalesSTD(TComponent* owner, TSettingsPageMode mode);
  // The warehouse picker of the stock box's button.
  void PickStock();

 protected:
  void ApplyRules() override;
  void AfterLoad() override;
  void AfterStore() override;
  void AfterEnabling() override;
};

// The sheet kinds that the automatic making of delivery and request sheets
// Pages 72 and 73: the system's and the user's defaults of sheet lines.
class TusfSalesSysSTD : public TusfSalesSTD {
 public:
  explicit TusfSalesSysSTD(TComponent* owner) : TusfSalesSTD(owner, TSettingsPageMode::System) {}
};

class TusfSalesUserSTD : public TusfSalesSTD {
 public:
  explicit TusfSalesUserSTD(TComponent* owner) : TusfSalesSTD(owner, TSettingsPageMode::User) {}
};

// Page 94: the export of sales to an Access file.
class TusfSalesSysExport : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

// uses: issue kinds of class 1 allowing sales (6) or consumption (7), and
// request kinds allowing both. A stored kind that no longer qualifies
// selects nothing; nothing chosen stores 0.
class TusfSRevArtKinds : public TusfTablePage {
 public:
  explicit TusfSRevArtKinds(TComponent* owner);

 protected:
  bool ListItems(const TusfField& field, TSettingsList& items) override;
};

// The consumption centres of the automatic sheets' lines: twelve code
// boxes, each keeping the key of the centre its code names.
class TusfSRevInvCenters : public TusfTablePage {
 public:
  explicit TusfSRevInvCenters(TComponent* owner);
  // The boxes in the order of their properties: edt_Sales, then
  // edt_Aux00 to edt_Aux10.
  TZfdCodeEdit* Box(int i) const { return boxes_[size_t(i)].Edit; }
  int BoxCount() const { return int(boxes_.size()); }
  int KeptKey(int i) const { return boxes_[size_t(i)].Key; }
  // Leaving a box: a changed text is resolved to an operational centre;
  // on failure the focus goes back to the box and the error is raised,
  // the previous key kept.
  void ValidateBox(int i);
  // The centre picker of a box's button.
  void PickCenter(int i);
  // A box whose text was changed and never left is resolved as on leaving
  // it: OK neither drops the typed code nor stores an unknown one.
  void CheckPage(const std::function<void()>& show) override;

  TLabel* msg_CustICMatch = nullptr;

 protected:
  void AfterLoad() override;
  void AfterStore() override;

 private:
  struct TBox {
    TZfdCodeEdit* Edit = nullptr;
    TLabel* Label = nullptr;
    QString Prop;
    int Key = 0;
    bool Changed = false;
  };
  void setCode(TBox& b, const QString& code, int key);
  std::vector<TBox> boxes_;
  bool mainFixed_ = false;
};

// The default kinds of service and service request lines (108 system, 109
// user); captions from the service documents' registration.
class TusfSrvTransDef : public TusfTablePage {
 public:
  TusfSrvTransDef(TComponent* owner, TSettingsPageMode mode);

 protected:
  void AfterLoad() override;
};

// Registers the sales pages with the settings dialog.
void RegisterSalesSettingsPages();
