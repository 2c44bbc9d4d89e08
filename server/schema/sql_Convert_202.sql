-- Version 202.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_KeepAuxTransOrder {BOOL} NOT NULL DEFAULT 0
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TCFCDocFollow')
GO
