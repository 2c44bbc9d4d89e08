object ZfdForm1: TZfdForm
  Caption = 'انبارها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
