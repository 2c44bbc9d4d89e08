object ZfdForm1: TZfdForm
  Caption = 'قوانين شرح رخدادهاي انبار'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
