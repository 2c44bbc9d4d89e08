object ZfdForm1: TZfdForm
  Caption = 'درخت كالاها و خدمات'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
