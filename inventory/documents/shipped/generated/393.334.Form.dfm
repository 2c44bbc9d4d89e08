object ZfdForm1: TZfdForm
  Caption = 'برگه تعديل'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
