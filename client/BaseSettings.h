// Which stored form definition and column set each kind of screen or report
// uses, at three levels (built-in default, the system's choice, the user's
// choice), and the settings texts that carry the system's and the user's
// choices with the published properties of their settings components:
// lines "N<kind>=<number>" and "M<kind>=<number>", then the line
// "<<<DFMPART>>>" and the component's form-description text.
#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Registry.h"

#include <array>

constexpr int MaxSettingsKind = 1000;
// Separates the choice lines from the form-description part.
inline constexpr char SettingsDfmMarker[] = "<<<DFMPART>>>";

// Settings that hold for every user of an information system.
class TBaseSysSettings : public TComponent {
  VIVUR_CLASS(TBaseSysSettings)
 public:
  TBaseSysSettings() : TComponent(nullptr) {}
  virtual void SetDefaults() {}
};

class TBaseSettings : public TComponent {
  VIVUR_CLASS(TBaseSettings)
 public:
  using DefTable = std::array<int, MaxSettingsKind + 1>;

  // maxKind: the highest kind accepted (at most 1000). Create with
  // Create<T>(maxKind) so that CreateSysSettings reaches the derived class.
  explicit TBaseSettings(int maxKind);
  ~TBaseSettings() override;
  void AfterConstruction() override;

  virtual TBaseSysSettings* CreateSysSettings();
  // Clears the user's choices (derived settings also reset their properties).
  virtual void SetDefaults();

  int MaxKind() const { return maxKind_; }
  TBaseSysSettings* SysSettings() const { return sysSettings_; }

  int GetFormDefNum(int kind) const;
  int GetMDDefNum(int kind) const;
  int GetSysFormDefNum(int kind) const;
  int GetSysMDDefNum(int kind) const;
  bool HasUserFormDef(int kind) const;
  bool HasUserMDDef(int kind) const;
  bool HasSysFormDef(int kind) const;
  bool HasSysMDDef(int kind) const;

  void SetUserFormDef(int kind, int number, bool clear);
  void SetUserMDDef(int kind, int number, bool clear);
  void SetSysFormDef(int kind, int number, bool clear);
  void SetSysMDDef(int kind, int number, bool clear);

  QString GetSysSettingsText() const;
  void SetSysSettingsText(const QString& text);
  // The server's version of the system text last read or stored; storing
  // the system settings sends it back, so a text another administrator
  // stored meanwhile is not overwritten.
  int SysSettingsVersion = 0;
  QString GetUserSettingsText() const;
  void SetUserSettingsText(const QString& text);

  QString WriteDefLines(const DefTable& forms, const DefTable& columnSets) const;
  void ReadDefLines(const QString& text, DefTable& forms, DefTable& columnSets) const;

 protected:
  bool inRange(int kind) const { return kind >= 0 && kind <= maxKind_; }
  // The built-in defaults a derived settings object brings (its presets).
  void SetDefaultFormDef(int kind, int number) {
    if (inRange(kind))
      defForms_[size_t(kind)] = number;
  }
  void SetDefaultMDDef(int kind, int number) {
    if (inRange(kind))
      defMDs_[size_t(kind)] = number;
  }

 private:
  QString settingsText(const DefTable& forms, const DefTable& columnSets, TComponent* component) const;
  // Splits a settings text at the marker; false when there is none.
  static bool splitText(const QString& text, QString& choices, QString& description);

  int maxKind_;
  DefTable defForms_{}, defMDs_{}, userForms_{}, userMDs_{}, sysForms_{}, sysMDs_{};
  TBaseSysSettings* sysSettings_ = nullptr;
};
