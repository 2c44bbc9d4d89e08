// The administration tool's requests about a database's version: like the
// requests that close a database to others, they need no program session
// (the caller is the account the transport authenticated) and the server
// answers only an administrator, for a database it lists.
//
//   UpgradeRequest, DBN = the database; Op = 0 upgrades it to the program's
//   version (and completes a schema made by an earlier build), Op = 1 only
//   tells its state. GoOn holds one bit for each convertor of version 102
//   whose failure the user chose to pass over; IgnoreSpace = 1 goes on
//   although the free disk space is short.
//   The reply: Ver (the version now), FromVer, Stale = 1 when the schema
//   lacks what this program's scripts make; when nothing was done, either
//   Ask with AskIdx (a convertor failed: ask the user, then send again with
//   its bit in GoOn), SpaceWarn (ask, then send again with IgnoreSpace) or
//   Aborted = 1 (a check refused; its memo says why). MEMO elements (Cap,
//   Line, Text) are shown in the memo dialog; Warn is a warning after a
//   committed upgrade; Added lists what completed the schema.
//
//   SchemaCheckRequest, DBN: Missing lists, one a line, what the database
//   lacks of its version's schema; a MEMO element holds the inventory
//   sheets whose price or difference reference lies in another fiscal year.
#pragma once

inline constexpr int UpgradeRequest = 1060;
inline constexpr int SchemaCheckRequest = 1061;

inline constexpr char UpgradeOpAttr[] = "Op";
inline constexpr char UpgradeGoOnAttr[] = "GoOn";
inline constexpr char UpgradeIgnoreSpaceAttr[] = "IgnoreSpace";
inline constexpr char UpgradeVersionAttr[] = "Ver";
inline constexpr char UpgradeFromVersionAttr[] = "FromVer";
inline constexpr char UpgradeStaleAttr[] = "Stale";
inline constexpr char UpgradeAskAttr[] = "Ask";
inline constexpr char UpgradeAskIndexAttr[] = "AskIdx";
inline constexpr char UpgradeSpaceWarningAttr[] = "SpaceWarn";
inline constexpr char UpgradeAbortedAttr[] = "Aborted";
inline constexpr char UpgradeWarningAttr[] = "Warn";
inline constexpr char UpgradeAddedAttr[] = "Added";
inline constexpr char UpgradeMissingAttr[] = "Missing";
inline constexpr char UpgradeMemoElement[] = "MEMO";
inline constexpr char UpgradeMemoCaptionAttr[] = "Cap";
inline constexpr char UpgradeMemoLineAttr[] = "Line";
inline constexpr char UpgradeMemoTextAttr[] = "Text";

enum class TUpgradeOp { Upgrade = 0, State = 1 };
