object ZfdForm1: TZfdForm
  Caption = 'سایر برنامهها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
