// The settings pages at the root of the tree in both modes: the SMTP server
// and the sender of e-mails (95 system, 96 user) and the default map
// coordinate (111 system, 112 user). Each user page chooses, per group of
// values, between the system's values and the user's own.
//
// The SMTP password is never loaded into a page: it stays sealed on the
// server. The box shows only that one is set; a typed text replaces it and
// an emptied box clears it, sent by the settings dialog through its own
// request (client/SmtpSecret.h). "نمایش کلمه عبور" reveals only what was
// typed in this dialog.
#pragma once

#include "ui/main/settings/usfTablePage.h"

class TButton;
class TCheckBox;
class TEdit;
class TSmtpPasswordEdit;

inline constexpr char SMailSenderCaption[] = "مشخصات ارسالکننده:";
inline constexpr char SCoordSysNote[] =
    "پیش فرض عرض و طول جغرافیایی مورد استفاده توسط سیستم (همه کاربران) در اینجا قابل تعیین است. این پیشفرض در حین "
    "ویرایش مشخصات درخت محلهای جغرافیایی و دفتر تلفن و نشانی بکار خواهد رفت.";
inline constexpr char SCoordUserNote[] =
    "در صورت تمایل، میتوانید پیش فرض عرض و طول جغرافیایی مورد استفاده توسط سیستم (به صورت اختصاصی برای کاربر فعلی) را "
    "به صورت متفاوت از تنظیمات عمومی سیستم در اینجا تعیین کنید. این پیشفرض در حین ویرایش مشخصات درخت محلهای جغرافیایی "
    "و دفتر تلفن و نشانی بکار خواهد رفت.";

class TusfEmailParams : public TusfTablePage {
 public:
  TusfEmailParams(TComponent* owner, TSettingsPageMode mode);

  TLabel* lbl_Password = nullptr;
  TEdit* edt_Password = nullptr;
  TCheckBox* cb_ShowPW = nullptr;

  // Whether the box stands for a password set before this dialog (shown
  // masked, revealed by nothing) rather than one typed here.
  bool ShowsStoredPassword() const { return !typed_ && !edt_Password->GetText().isEmpty(); }

 protected:
  void ApplyRules() override;
  void AfterLoad() override;
  void AfterStore() override;
  void AfterEnabling() override;

 private:
  TSmtpPasswordEdit& passwordEdit() const;
  bool storedPasswordSet() const;
  void passwordChanged();
  void applyShowPW();
  bool typed_ = false;
  bool loading_ = false;
};

class TusfEmailSysParams : public TusfEmailParams {
 public:
  explicit TusfEmailSysParams(TComponent* owner) : TusfEmailParams(owner, TSettingsPageMode::System) {}
};
class TusfEmailUserParams : public TusfEmailParams {
 public:
  explicit TusfEmailUserParams(TComponent* owner) : TusfEmailParams(owner, TSettingsPageMode::User) {}
};

// The kept coordinate text ("latitude, longitude" or empty), changed only
// through the map picker (SettingsProviders.h); without a picker the map
// button is disabled.
class TusfCoordParams : public TusfTablePage {
 public:
  TusfCoordParams(TComponent* owner, TSettingsPageMode mode);

  TButton* btn_Map = nullptr;
  const QString& Coord() const { return coord_; }
  // Opens the picker: at the kept point with its marker when the text is a
  // valid coordinate; else with no marker at the system's coordinate (the
  // user page) or the built-in point.
  void btn_MapClick(TObject* Sender);

 protected:
  void AfterLoad() override;
  void AfterStore() override;
  void AfterEnabling() override;

 private:
  QString coord_;
};

class TusfCoordSysParams : public TusfCoordParams {
 public:
  explicit TusfCoordSysParams(TComponent* owner) : TusfCoordParams(owner, TSettingsPageMode::System) {}
};
class TusfCoordUserParams : public TusfCoordParams {
 public:
  explicit TusfCoordUserParams(TComponent* owner) : TusfCoordParams(owner, TSettingsPageMode::User) {}
};

// Registers the four pages with the settings dialog.
void RegisterMailSettingsPages();
