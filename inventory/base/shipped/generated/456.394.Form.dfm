object ZfdForm1: TZfdForm
  Caption = 'فهرست كالاها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
