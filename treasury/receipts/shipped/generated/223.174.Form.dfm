object ZfdForm1: TZfdForm
  Caption = 'دسته چكها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
