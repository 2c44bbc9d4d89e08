object ZfdForm1: TZfdForm
  Caption = 'فهرست كالاها و خدمات'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
