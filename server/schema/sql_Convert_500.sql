-- Version 500.
INSERT INTO _orva_Classes (cls_Name) VALUES ('TATTagsDef');
INSERT INTO _orva_Classes (cls_Name) VALUES ('TTBLCptDef')
GO
