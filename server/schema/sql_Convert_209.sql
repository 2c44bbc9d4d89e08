-- Version 209: sales settings and geographic-location codes of the system
-- information; connection levels of the receipts, inventory and sales;
-- geographic locations, the address book and its relations.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocRootDigitCount INTEGER NOT NULL DEFAULT 2;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocDefaultLevelCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_GeoLocDefaultDigitCount INTEGER NOT NULL DEFAULT 3;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_AllowCustICMismatch {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CheckCustCreInPreArts {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LastManInvoiceSeries INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_LastManInvoiceNum INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CheckCustCre INTEGER NOT NULL DEFAULT 0
GO
ALTER TABLE _Users ADD COLUMN u_SWCtrl1 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _Users ADD COLUMN u_SWCtrl2 INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _Users ADD COLUMN u_SWCtrl3 INTEGER NOT NULL DEFAULT 0
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TMatAmountFormula')
GO
/*
  Geographic locations: one coded tree. gl_Code and gl_Level are kept by the
  server's write path from the parent's code, digit count and "/" flag.
  The unique index leaves first-level numbers (null parent) to that path too.
*/
CREATE TABLE _GeoLocs (
  gl_Key {IDENTITY},
  gl_ParentKey INTEGER,
  gl_Num INTEGER NOT NULL,
  gl_Code VARCHAR(255),
  gl_Level INTEGER,
  gl_CDC INTEGER NOT NULL,
  gl_DCC {BOOL} NOT NULL DEFAULT 0,
  gl_Name VARCHAR(255) NOT NULL,
  gl_OName VARCHAR(255),
  gl_Note {TEXT},
  gl_StateCat INTEGER NOT NULL DEFAULT 0,
  CONSTRAINT "CK__GeoLocs_CDC" CHECK (gl_CDC BETWEEN 0 AND 9),
  CONSTRAINT "FK__GeoLocs__GeoLocs" FOREIGN KEY (gl_ParentKey) REFERENCES _GeoLocs (gl_Key))
GO
CREATE UNIQUE INDEX "IX__GeoLocs_ParentKeyNum" ON _GeoLocs (gl_ParentKey, gl_Num)
GO
CREATE INDEX "IX__GeoLocs_LevelNum" ON _GeoLocs (gl_Level, gl_Num)
GO
CREATE INDEX "IX__GeoLocs_Code" ON _GeoLocs (gl_Code)
GO
CREATE INDEX "IX__GeoLocs_StateCat" ON _GeoLocs (gl_StateCat)
GO
CREATE TABLE _AddressBook (
  ab_Key {IDENTITY},
  ab_IsFirm {BOOL} NOT NULL DEFAULT 0,
  ab_SurnameFirm VARCHAR(255) NOT NULL,
  ab_Name VARCHAR(100),
  ab_OSurnameFirm VARCHAR(255),
  ab_OName VARCHAR(100),
  ab_GeoLocKey INTEGER,
  ab_Address {TEXT},
  ab_OAddress {TEXT},
  ab_PostalCode VARCHAR(50),
  ab_DocAddress {TEXT},
  ab_DocOAddress {TEXT},
  ab_DocPostalCode VARCHAR(50),
  ab_MainPhoneNum VARCHAR(50),
  ab_OtherPhoneNums {TEXT},
  ab_MainFaxNum VARCHAR(50),
  ab_OtherFaxNums {TEXT},
  ab_MainEmail VARCHAR(100),
  ab_OtherEmails {TEXT},
  ab_WebPage VARCHAR(100),
  ab_CellPhoneNum VARCHAR(50),
  ab_EcoCode VARCHAR(100),
  ab_BusinessField VARCHAR(255),
  ab_OBusinessField VARCHAR(255),
  ab_Desc VARCHAR(255),
  ab_ODesc VARCHAR(255),
  ab_Note {TEXT},
  ab_DateOfBirth {DATETIME},
  ab_Gender INTEGER NOT NULL DEFAULT 0,
  ab_FirmKind INTEGER NOT NULL DEFAULT 0,
  ab_RelStDate {DATETIME},
  ab_RelEndDate {DATETIME},
  ab_LastCallDate {DATETIME},
  ab_RegNum VARCHAR(100),
  ab_NationalId VARCHAR(50),
  ab_FatherName VARCHAR(100),
--#if sqlite
  ab_GUID VARCHAR(36) NOT NULL DEFAULT (lower(hex(randomblob(16)))),
--#else
  ab_GUID VARCHAR(36) NOT NULL DEFAULT (gen_random_uuid()::text),
--#endif
  ab_NationalId2 VARCHAR(50),
  ab_AreaCode VARCHAR(10),
  ab_AuxData1 VARCHAR(30),
  ab_AuxData2 VARCHAR(30),
  ab_AuxData3 VARCHAR(30),
  ab_AuxData4 VARCHAR(30),
  ab_AuxData5 VARCHAR(30),
  CONSTRAINT "CK__AddressBook_Gender" CHECK (ab_Gender BETWEEN 0 AND 2),
  CONSTRAINT "CK__AddressBook_FirmKind" CHECK (ab_FirmKind BETWEEN 0 AND 4),
  CONSTRAINT "CK__AddressBook_RelDateRange" CHECK (ab_RelEndDate IS NULL OR ab_RelStDate IS NULL OR ab_RelStDate <= ab_RelEndDate),
  CONSTRAINT "FK__AddressBook__GeoLocs" FOREIGN KEY (ab_GeoLocKey) REFERENCES _GeoLocs (gl_Key))
GO
CREATE INDEX "IX__AddressBook_SurnameFirmName" ON _AddressBook (ab_SurnameFirm, ab_Name)
GO
-- Each relation is stored once; the view shows it from both sides.
CREATE TABLE _AddressBookRels (
  abr_Key {IDENTITY},
  abr_ABKey1 INTEGER NOT NULL,
  abr_ABKey2 INTEGER NOT NULL,
  abr_RelKind INTEGER NOT NULL,
  abr_Desc VARCHAR(255),
  abr_ODesc VARCHAR(255),
  CONSTRAINT "CK__AddressBookRels_RelKind" CHECK (abr_RelKind BETWEEN 0 AND 14),
  CONSTRAINT "CK__AddressBookRels_ABs" CHECK (abr_ABKey1 <> abr_ABKey2),
  CONSTRAINT "FK__AddressBookRels__AddressBook1" FOREIGN KEY (abr_ABKey1) REFERENCES _AddressBook (ab_Key) ON DELETE CASCADE,
  CONSTRAINT "FK__AddressBookRels__AddressBook2" FOREIGN KEY (abr_ABKey2) REFERENCES _AddressBook (ab_Key) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__AddressBookRels_Rel" ON _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind)
GO
CREATE VIEW nv_AddrBookRels AS
  SELECT abr_Key AS nabr_Key, abr_ABKey1 AS nabr_ABKey1, abr_ABKey2 AS nabr_ABKey2, abr_RelKind AS nabr_RelKind,
         abr_Desc AS nabr_Desc, abr_ODesc AS nabr_ODesc
  FROM _AddressBookRels
  UNION ALL
  SELECT -abr_Key, abr_ABKey2, abr_ABKey1, abr_RelKind + 15, abr_Desc, abr_ODesc
  FROM _AddressBookRels
GO
