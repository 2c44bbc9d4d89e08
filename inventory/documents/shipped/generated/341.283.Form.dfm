object ZfdForm1: TZfdForm
  Caption = 'سطرهاي آزاد برگه'
  ClientWidth = 660
  ClientHeight = 522
  XMLData = '<ZFD/>'
end
